#pragma once

#include <QDialog>

#include <functional>

class QLineEdit;

namespace vexa::app {

// The access code dialog: the right code reveals the main window's "Info" button
// (reveal).
class frmpassword : public QDialog {
    Q_OBJECT
public:
    frmpassword(QWidget* main, std::function<void()> reveal);

    static constexpr const char* kRevealCode = "KOVU5829";
    static constexpr const char* kQuietCode = "MOLTAVE46";

private:
    void okClicked();

    QWidget* m_main;
    std::function<void()> m_reveal;
    QLineEdit* m_code;
};

} // namespace vexa::app
