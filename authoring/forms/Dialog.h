#pragma once
#include <QDialog>
#include <QKeyEvent>

namespace pellix {

// The tool's dialogs close only through their buttons: Escape is bound to none of them.
class TDialog : public QDialog {
public:
    using QDialog::QDialog;

protected:
    void keyPressEvent(QKeyEvent* Event) override {
        if (Event->key() == Qt::Key_Escape) {
            Event->accept();
            return;
        }
        QDialog::keyPressEvent(Event);
    }
};

} // namespace pellix
