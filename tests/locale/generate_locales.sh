#!/usr/bin/env bash
# Generates UTF-8 locales into a folder of the tests' own, for LOCPATH; the
# system's locales stay as they are. Needs Debian's `locales` (the sources
# under /usr/share/i18n).
#
#   generate_locales.sh FOLDER de_DE en_US ...
set -euo pipefail
folder=$1
shift
mkdir -p "$folder"
for name in "$@"; do
  # Status 1 also means warnings only, with the locale written.
  localedef -i "$name" -f UTF-8 "$folder/$name.UTF-8" || [ -e "$folder/$name.UTF-8/LC_NUMERIC" ]
done
