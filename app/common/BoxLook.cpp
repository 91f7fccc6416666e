/*
 * Switches line edits and combos between the input look (white, black text, editable) and the
 * result look (black, white text, locked), and sizes line edits to a text. The look is painted
 * into every palette group and also recorded in a dynamic property, so looksLikeInput counts a box
 * as input only when it is both editable or enabled and not marked as a result. Fitting a width
 * and measuring the text area subtract the same chrome width, so a box fitted to a text has
 * exactly that text's advance as its text area.
 */
#include "app/common/BoxLook.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QStyle>

namespace vexa::app {

namespace {

constexpr const char* kLookProperty = "vexaResultLook";

// Every colour group is set, so the look stays when the window loses focus or the widget is
// disabled.
void paint(QWidget* widget, const QColor& base, const QColor& text)
{
    QPalette palette = widget->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, base);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Button, base);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::WindowText, text);
    }
    widget->setPalette(palette);
}

} // namespace

void makeInput(QLineEdit* box)
{
    box->setReadOnly(false);
    box->setFocusPolicy(Qt::StrongFocus);
    box->setProperty(kLookProperty, false);
    paint(box, Qt::white, Qt::black);
}

void makeInput(QLineEdit* box, const QString& text)
{
    makeInput(box);
    box->setText(text);
}

void giveResultLook(QLineEdit* box)
{
    box->setReadOnly(true);
    box->setProperty(kLookProperty, true);
    paint(box, Qt::black, Qt::white);
}

void makeResult(QLineEdit* box)
{
    giveResultLook(box);
    box->clear();
}

namespace {
// The blank QLineEdit keeps either side of its text inside the frame (its
// horizontal margin), and a pixel for the cursor.
constexpr int kLineEditTextMargin_px = 2;
constexpr int kCursor_px = 1;

// Everything around the text: the frame on both sides (zero without a frame), the built-in margin
// on both sides, the text and contents margins, and the cursor pixel. Example: a 1-pixel frame and
// no extra margins give 2 + 4 + 1 = 7 pixels.
int chromeWidth(const QLineEdit* box)
{
    const int frame =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box) : 0;
    const QMargins text = box->textMargins();
    const QMargins contents = box->contentsMargins();
    return 2 * frame + 2 * kLineEditTextMargin_px + text.left() + text.right() + contents.left() +
           contents.right() + kCursor_px;
}
} // namespace

void fitWidthToText(QLineEdit* box, const QString& longest)
{
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(longest) + chromeWidth(box));
}

int textAreaWidth(const QLineEdit* box)
{
    return box->width() - chromeWidth(box);
}

bool looksLikeInput(const QLineEdit* box)
{
    return !box->isReadOnly() && !box->property(kLookProperty).toBool();
}

// A combo's look is set by style sheet: the styles draw combos from their own
// palette roles, which a palette alone does not reach when the combo is disabled.
void makeInput(QComboBox* combo)
{
    combo->setEnabled(true);
    combo->setProperty(kLookProperty, false);
    combo->setStyleSheet(QString());
    paint(combo, Qt::white, Qt::black);
}

void makeResult(QComboBox* combo)
{
    combo->setEnabled(false);
    combo->setProperty(kLookProperty, true);
    paint(combo, Qt::black, Qt::white);
    combo->setStyleSheet(
        QStringLiteral("QComboBox, QComboBox QLineEdit { background: black; color: white; }"));
    // Index -1 selects no entry; the edit text is emptied as well for an editable combo.
    combo->setCurrentIndex(-1);
    combo->setEditText(QString());
}

bool looksLikeInput(const QComboBox* combo)
{
    return combo->isEnabled() && !combo->property(kLookProperty).toBool();
}

} // namespace vexa::app
