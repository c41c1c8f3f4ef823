#pragma once
#include <QDialog>
#include <QShowEvent>

namespace pellix {

// The tool's dialogs: Escape closes them as Cancel or Close would (QDialog's reject).
class TDialog : public QDialog {
public:
    using QDialog::QDialog;
};

} // namespace pellix
