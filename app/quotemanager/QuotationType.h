#pragma once

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QRadioButton;

namespace vexa::app {

// "Quotation Type": which quotation document to make, and for Dubai the user who
// signs it. Choosing a user calls userChosen with the trimmed name; so does "OK"
// for a Dubai letter whose signer is not yet the quotation's user.
class QuotationType : public QDialog {
    Q_OBJECT
public:
    explicit QuotationType(QWidget* parent = nullptr);

    // The user names of the list: the sales contacts who sign the letters (settings
    // Quotation/SalesContacts, the program's three by default), in their order.
    static QStringList userNames();

    void setUserChosen(std::function<void(const QString&)> chosen) { m_userChosen = std::move(chosen); }
    void setOk(std::function<void()> ok) { m_ok = std::move(ok); }
    // Shows the quotation's user name name in the list (the first user when none
    // has it). Nothing is handed over: opening the dialog, or making a United
    // Kingdom letter, leaves the quotation's user as it is.
    void selectUser(const QString& name);
    bool unitedKingdom() const;

private:
    void typeChosen();

    std::function<void(const QString&)> m_userChosen;
    std::function<void()> m_ok;
    QRadioButton *optUK = nullptr, *optDubai = nullptr;
    QLabel* m_userLabel = nullptr;
    QComboBox* cmbUsername = nullptr;
    QString m_quotationUser;
};

} // namespace vexa::app
