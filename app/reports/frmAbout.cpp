/*
 * Builds the modal, fixed-size About dialog: a logo, the version, the company's address lines and
 * a disclaimer that names that company, with OK and System Info buttons. The address and the
 * company name are read from the stored company settings each time the dialog is built. System
 * Info tries a list of system information programs in order and starts the first one that is found
 * and launches. When none does, a message box says so.
 */
#include "app/reports/frmAbout.h"

#include "app/common/MessageBoxes.h"
#include "app/common/Pictures.h"
#include "engine/quotefiles/CompanySettings.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace vexa::app {

// The flags leave only a title and a close button, and ask Windows for a fixed-size frame. The
// setFixedSize call at the end fixes the size on every platform.
frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Ardel Vexa"));
    setModal(true);

    auto* layout = new QGridLayout(this);
    auto* logo = new QLabel;
    logo->setObjectName(QStringLiteral("picIcon"));
    logo->setPixmap(logoPicture(170, 44));
    layout->addWidget(logo, 0, 0, Qt::AlignTop);

    auto* text = new QVBoxLayout;
    // The numbers come from the build definitions VEXA_VERSION_MAJOR and VEXA_VERSION_MINOR; for
    // example 3 and 2 give "Version: 3.2".
    auto* version =
        new QLabel(QStringLiteral("Version: %1.%2").arg(VEXA_VERSION_MAJOR).arg(VEXA_VERSION_MINOR));
    version->setObjectName(QStringLiteral("lblVersion"));
    // The same bold font is used again for the disclaimer heading.
    QFont bold = version->font();
    bold.setBold(true);
    version->setFont(bold);
    text->addWidget(version);
    // The company of the letters and the summary (settings group "Company").
    const quotedocs::CompanyIdentity company = quotefiles::companyIdentity();
    QStringList block;
    // Empty address lines are dropped so the label has no blank rows. For example, a block whose
    // second line is empty shows one line fewer.
    for (const std::string& line : quotedocs::companyAddressBlock(company)) {
        if (!line.empty()) {
            block << QString::fromStdString(line);
        }
    }
    auto* address = new QLabel(block.join(QLatin1Char('\n')));
    address->setObjectName(QStringLiteral("lblAddress"));
    // Selectable so the user can copy the address.
    address->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text->addWidget(address);
    auto* heading = new QLabel(QStringLiteral("Disclaimer"));
    heading->setObjectName(QStringLiteral("lblDisclaimerHeading"));
    heading->setFont(bold);
    text->addWidget(heading);
    auto* disclaimer = new QLabel(
        QStringLiteral(
            "Ardel Vexa is a tool for calculating the performance of heat pipes and the cooling coils used "
            "with "
            "them. Its results are estimates for design guidance and should be checked by a competent "
            "engineer "
            "before equipment is ordered or installed. %1 accepts no liability for the results obtained with "
            "this software or for any loss arising from their use.")
            .arg(QString::fromStdString(company.name)));
    disclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    disclaimer->setWordWrap(true);
    text->addWidget(disclaimer);
    layout->addLayout(text, 0, 1);

    auto* buttons = new QVBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    auto* info = new QPushButton(QStringLiteral("&System Info..."));
    info->setObjectName(QStringLiteral("cmdSysInfo"));
    // Not auto-default, so Enter presses OK even when System Info has the focus.
    info->setAutoDefault(false);
    buttons->addWidget(ok);
    buttons->addWidget(info);
    buttons->addStretch(1);
    layout->addLayout(buttons, 0, 2);
    // Keeps the text column at least 330 pixels wide, so the word-wrapped disclaimer does not
    // collapse into a tall, narrow column.
    layout->setColumnMinimumWidth(1, 330);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(info, &QPushButton::clicked, this, &frmAbout::startSystemInfo);
    // Fixes the dialog at its laid-out size, so it cannot be resized.
    setFixedSize(sizeHint());
}

// Listed in order of preference; startSystemInfo tries them from front to back.
QStringList frmAbout::systemInfoPrograms()
{
    return {QStringLiteral("hardinfo2"), QStringLiteral("hardinfo"), QStringLiteral("kinfocenter"),
            QStringLiteral("gnome-system-monitor")};
}

void frmAbout::startSystemInfo()
{
    for (const QString& program : systemInfoPrograms()) {
        const QString path = QStandardPaths::findExecutable(program);
        // A program not on the search path gives an empty path and is skipped. A program that is
        // found but fails to start lets the loop try the next one.
        if (!path.isEmpty() && QProcess::startDetached(path, {})) {
            return;
        }
    }
    // Reached only when no listed program could be both found and started.
    messageBoxes().show(this, MessageRequest{QStringLiteral("System Information Unavailable"),
                                             QStringLiteral("System Information Is Unavailable At This Time"),
                                             MessageIcon::None, MessageButtons::Ok, MessageAnswer::Ok});
}

} // namespace vexa::app
