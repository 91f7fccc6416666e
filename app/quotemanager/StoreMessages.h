#pragma once

#include <QString>

#include <exception>

class QWidget;

namespace vexa::app {

// Shows a failed quotation store operation: what the user asked for, what the
// store was doing and the server's reason. The program goes on.
void reportStoreError(QWidget* parent, const QString& what, const std::exception& error);

// Shows a save refused because another engineer changed the row since it was
// loaded: what was not saved, who changed what and when, and that the window
// now shows the quotation as it is stored.
void reportStaleSave(QWidget* parent, const QString& what, const std::exception& error);

} // namespace vexa::app
