/*
 * Serves one fixed, ready-filled table of box texts, built on the first call and shared by
 * reference with every later caller.
 */
#include "export/tests/sample_texts.h"

namespace exporting::testing {

const QHash<QString, QString>& SampleTexts() {
    // The figures agree with each other, so change them together: edtt3 is 30% of edtt2 plus 70%
    // of edtt1 (10.5 + 18.9 = 29.4), edtquan is edtxian plus edtqian (52.12 + 45.12 = 97.24).
    static const QHash<QString, QString> texts = {
        {"edtcmh", "10000"},    {"edtxinfeng", "30"},   {"edtt1", "27"},
        {"edtts1", "19.5"},     {"edtxd1", "49.6"},     {"edtd1", "11.081"},
        {"edth1", "55.371"},    {"edttl1", "15.72"},    {"edtmidu1", "1.1706"},
        {"edtt2", "35"},        {"edtts2", "28"},       {"edtxd2", "59.9"},
        {"edtd2", "21.365"},    {"edth2", "89.928"},    {"edttl2", "25.92"},
        {"edtmidu2", "1.1376"}, {"edtt3", "29.4"},      {"edtts3", "22.3"},
        {"edtxd3", "54.2"},     {"edtd3", "14.166"},    {"edth3", "65.738"},
        {"edttl3", "19.46"},    {"edtmidu3", "1.1604"}, {"edtt4", "14"},
        {"edtts4", "13"},       {"edtxd4", "89.5"},     {"edtd4", "9.049"},
        {"edth4", "36.89"},     {"edttl4", "12.33"},    {"edtmidu4", "1.2271"},
        {"edtquan", "97.24"},   {"edtxian", "52.12"},   {"edtqian", "45.12"},
        {"edtshi", "62.48"},    {"edthancha", "28.85"},
    };
    return texts;
}

} // namespace exporting::testing
