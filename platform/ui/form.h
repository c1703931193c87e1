#pragma once
// The base of every window: a top-level widget whose controls stand at fixed
// pixel positions (no layouts), with one default button that
// Enter clicks and one cancel button that Esc clicks, modal showing, and
// closing that hides (or, for the main window, ends the program).

#include <QFont>
#include <QWidget>

class QPushButton;

namespace platform {

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);

    // Sizes as designed on Windows: outer (frame included) or client area. The
    // frame stays sizeable; the controls never move or grow with it.
    void SetOuterSize(int width, int height);
    void SetClientSize(int width, int height);
    // Centred on the desktop by its frame at the first showing, then wherever
    // the user put it.
    void SetDesktopCenter();
    // A designed screen position of the window's frame.
    void SetDesignedPosition(int left, int top);

    // Enter clicks the default button unless a button holds the focus, which
    // then takes Enter itself. Several buttons may take turns as the default
    // (QPushButton::setDefault); the first one found with the flag is used.
    QPushButton* DefaultButton() const;
    void SetCancelButton(QPushButton* button) { cancel_ = button; }

    // Closing the main window ends the program; closing any other hides it.
    void SetMainForm(bool main) { main_ = main; }

    // Shows the window modal to the whole application and returns when it has
    // been closed (hidden).
    void ShowModal();
    // Shows the window modeless and brings it to the front.
    void ShowAndRaise();
    // Shows the window modeless in front, leaving the activation (and the
    // keyboard focus) where it is: for a window that another one shows beside
    // itself while the user goes on working there. Neither Qt nor the window
    // manager activates it later on, when it has been mapped.
    void ShowWithoutActivating();

    // The windows' fonts, by their Windows names; the application maps them
    // to the fonts this desktop has.
    static QFont Tahoma(int points);
    static QFont MsSansSerif(int points);

signals:
    void Hidden();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CentreOnDesktop(QMargins frame);

    QPushButton* cancel_ = nullptr;
    bool main_ = false;
    bool centre_ = false;
    bool shownOnce_ = false;
    bool awaitingFrame_ = false; // centred by an estimated frame so far
};

} // namespace platform
