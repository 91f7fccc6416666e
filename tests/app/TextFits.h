#pragma once

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

// The room a line edit gives its text, found the way the line edit paints it: the
// style's contents rectangle of the frame, less the text margins and the two
// pixels it keeps either side. A text wider than this is clipped on screen.
inline int roomForText(const QLineEdit* box)
{
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->rect();
    option.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    return contents.marginsRemoved(box->textMargins()).width() - 2 * 2;
}

inline bool showsWhole(const QLineEdit* box, const QString& text)
{
    return QFontMetrics(box->font()).horizontalAdvance(text) <= roomForText(box);
}
