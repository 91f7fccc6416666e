#pragma once

#include <QDialog>

#include <functional>

class QLineEdit;

namespace vexa::app {

// The quantity dialog: how many of the unit the quotation item is for. "OK" hands
// the quantity text to the save, which closes the dialog when the item is saved.
class frmQty : public QDialog {
    Q_OBJECT
public:
    frmQty(const QString& quantity, std::function<bool(const QString&)> save, QWidget* parent = nullptr);

protected:
    // The quantity opens selected: what is typed replaces it ("3", not "13").
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* txtQty;
};

} // namespace vexa::app
