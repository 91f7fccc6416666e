/*
 * Builds two plain windows whose child controls carry the object names used by the main window and
 * the costing window, so tests can feed the dimension dialogs a unit without the real windows. The
 * constructor creates every control and then fills them with a calculated heat-pipe-only unit
 * through enter, which later calls can overwrite name by name. sources reads those same controls
 * back into a DimensionSources and keeps a pointer to the costing window, so a StandIns must
 * outlive what it returns. The free helpers find controls by name and stop the test with qFatal
 * when one is missing.
 */
#pragma once

#include "app/gadialogs/DimensionDialog.h"
#include "app/gadialogs/DimensionSources.h"
#include "engine/common/NumberText.h"
#include "tests/app/AppTestSupport.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

// Stand-ins for a calculated and costed unit, and helpers to drive the dimension
// dialogs.

// A unit described by controls named as the main window's and the costing
// window's, on two plain windows, so that a test sets it up as an engineer reads it.
struct StandIns {
    // Every control is created before enter runs, because enter aborts on any name it cannot find
    // in either window.
    StandIns()
    {
        main.setObjectName(QStringLiteral("frmMain"));
        costing.setObjectName(QStringLiteral("frmCosting"));
        // Text boxes are QLineEdit children whose names start with "txt", which is the only kind
        // enter will type into.
        for (const char* name : {"txtWidth", "txtHeight"}) {
            addBox(main, name);
        }
        // Radio buttons that share a parent exclude each other in Qt, so checking one of these
        // three unchecks the other two, as on the real main window.
        for (const char* name : {"optHponly", "optWater", "optEvap"}) {
            addOption(main, name);
        }
        for (const char* name : {"cmbFPI", "cmbRows"}) {
            addCombo(main, name, {});
        }
        // The two cooling coil boxes are kept even for a heat-pipe-only unit, so the unit below
        // can enter "n/a" into them.
        for (const char* name : {"txtthcost", "txtflcost", "txtnorowshpcost", "txtnorowscccost",
                                 "txtfpihpcost", "txtfpicccost"}) {
            addBox(costing, name);
        }
        // Combos given items start non-editable, which keeps their fixed entries; enter still
        // makes them editable to set free text.
        addCombo(costing, "cmbVerHor", {QStringLiteral("Vertical"), QStringLiteral("Horizontal")});
        addCombo(costing, "lstdpcost",
                 {QStringLiteral("No Drainpan"), QStringLiteral("Flat Drainpan"),
                  QStringLiteral("Sloping Drainpan"), QStringLiteral("Perforated Base")});
        // The check box is created here rather than through a helper, and it is the only control
        // on either window that is not exclusive with others.
        auto* eliminators = new QCheckBox(&costing);
        eliminators->setObjectName(QStringLiteral("chkElims"));
        // These two options sit on the costing window, so they exclude each other but not the coil
        // options on the main window.
        for (const char* name : {"optHorseshoe", "optStraight"}) {
            addOption(costing, name);
        }
        // A calculated heat-pipe-only unit, 20 tubes high, 900 mm wide, in one section.
        enter(QStringLiteral("optHponly;optHorseshoe;txtWidth=900;txtHeight=800;cmbFPI=8;cmbRows=4;"
                             "txtthcost=20;txtflcost=900;txtnorowshpcost=4;txtfpihpcost=8;"
                             "txtnorowscccost=n/a;txtfpicccost=n/a"));
    }

    static void addBox(QWidget& window, const char* name)
    {
        auto* box = new QLineEdit(&window);
        box->setObjectName(QLatin1String(name));
    }
    static void addOption(QWidget& window, const char* name)
    {
        auto* option = new QRadioButton(&window);
        option->setObjectName(QLatin1String(name));
    }
    static void addCombo(QWidget& window, const char* name, const QStringList& items)
    {
        auto* combo = new QComboBox(&window);
        combo->setObjectName(QLatin1String(name));
        // With no items the combo must be editable, or setEditText would leave currentText empty.
        combo->setEditable(items.isEmpty());
        combo->addItems(items);
    }

    // "txtthcost=21;cmbVerHor=Horizontal;chkElims;optEvap": texts, list entries,
    // ticks and options by name, in either window.
    void enter(const QString& edits)
    {
        // Empty pieces from doubled or trailing semicolons are skipped. Without an '=', value is
        // empty, so "chkElims" ticks the box while "chkElims=0" clears it.
        for (const QString& edit : edits.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString name = edit.section(QLatin1Char('='), 0, 0);
            // Section 1 with no end keeps everything after the first '=', so a value may itself
            // contain '='.
            const QString value = edit.section(QLatin1Char('='), 1);
            // The main window wins whenever it has any child of that name; every other name is
            // looked up on the costing window.
            QWidget* window = main.findChild<QWidget*>(name) != nullptr ? &main : &costing;
            if (auto* box = window->findChild<QLineEdit*>(name);
                box != nullptr && name.startsWith(QLatin1String("txt"))) {
                box->setText(value);
            } else if (auto* combo = window->findChild<QComboBox*>(name)) {
                // Making the combo editable first lets any text become its current text, including
                // one that is not among its items, such as "Horizontal" in cmbVerHor.
                combo->setEditable(true);
                combo->setEditText(value);
            } else if (auto* button = window->findChild<QAbstractButton*>(name)) {
                button->setChecked(value != QLatin1String("0"));
            } else {
                // An unknown name stops the test at once, so a misspelt edit cannot pass silently.
                qFatal("no control %s", qPrintable(name));
            }
        }
    }

    // The unit as the stand-ins describe it, as a design session's last calculation
    // and costing would give it.
    vexa::app::DimensionSources sources()
    {
        // Looks in the main window first and, within each window, at a line edit before a combo; a
        // name found nowhere reads as an empty string.
        const auto text = [this](const char* name) {
            const QString objectName = QLatin1String(name);
            for (const QWidget* window : {&main, &costing}) {
                if (const auto* box = window->findChild<QLineEdit*>(objectName)) {
                    return box->text();
                }
                if (const auto* combo = window->findChild<QComboBox*>(objectName)) {
                    return combo->currentText();
                }
            }
            return QString();
        };
        // The leading number of the text, halves to the even whole number, as a box is read.
        const auto whole = [&text](const char* name) {
            const double value = vexa::num::leadingNumber(text(name).toStdString());
            // Values outside about ±2e9 become 0 before conversion, so "3e9" gives 0 instead of
            // being passed to toInt32.
            return value > -2.0e9 && value < 2.0e9 ? vexa::num::toInt32(value) : 0;
        };
        // A missing button reads as unchecked rather than aborting.
        const auto checked = [this](const char* name) {
            const QString objectName = QLatin1String(name);
            for (const QWidget* window : {&main, &costing}) {
                if (const auto* button = window->findChild<QAbstractButton*>(objectName)) {
                    return button->isChecked();
                }
            }
            return false;
        };
        vexa::app::DimensionSources sources;
        // The raw pointer refers to the member window, so it is valid only while this StandIns
        // exists.
        sources.costingWindow = &costing;
        sources.finnedWidth = whole("txtWidth");
        sources.finnedHeight = whole("txtHeight");
        sources.tubesHigh = whole("txtthcost");
        sources.finnedLength = whole("txtflcost");
        sources.heatpipeRows = whole("txtnorowshpcost");
        sources.heatpipeFinsPerInch = whole("txtfpihpcost");
        sources.coolingCoilRows = whole("txtnorowscccost");
        sources.coolingCoilFinsPerInch = whole("txtfpicccost");
        // Only the exact text "Horizontal" counts as horizontal; any other text, including empty,
        // means vertical.
        sources.horizontal = text("cmbVerHor") == QLatin1String("Horizontal");
        sources.eliminators = checked("chkElims");
        sources.drainpanType = text("lstdpcost");
        sources.refrigerant = checked("optEvap");
        sources.heatPipeOnly = checked("optHponly");
        sources.horseshoe = checked("optHorseshoe");
        return sources;
    }

    // Each window owns its controls as Qt children, so they are deleted together with it.
    QWidget main;
    QWidget costing;
};

// Defaults to QLineEdit and never returns null, because a missing control ends the test through
// qFatal.
template <typename T = QLineEdit>
inline T* child(const QWidget& window, const char* name)
{
    T* found = window.findChild<T*>(QLatin1String(name));
    if (found == nullptr) {
        qFatal("no control %s", name);
    }
    return found;
}

// Tries a line edit, then a label, then a group box's title, so one call reads whichever of these
// the name belongs to.
inline QString text(const QWidget& window, const char* name)
{
    if (auto* box = window.findChild<QLineEdit*>(QLatin1String(name))) {
        return box->text();
    }
    if (auto* label = window.findChild<QLabel*>(QLatin1String(name))) {
        return label->text();
    }
    if (auto* frame = window.findChild<QGroupBox*>(QLatin1String(name))) {
        return frame->title();
    }
    qFatal("no control %s", name);
}

// Types into a field and leaves it as the user does; true when it was accepted.
inline bool typeAndLeave(vexa::app::DimensionDialog& dialog, const char* field, const QString& typed)
{
    // Setting the text does not move focus; the dialog's leave check is called directly, and its
    // result is returned.
    auto* box = child(dialog, field);
    box->setText(typed);
    return dialog.checks().leave(box);
}
