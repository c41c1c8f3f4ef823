#include "authoring/forms/FormAddCommand.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pellix {

TFormAddCommand::TFormAddCommand(QWidget* Owner) : TDialog(Owner) {
    setWindowTitle(QStringLiteral("Add command"));
    if (Owner) setFont(Owner->font());
    auto* Layout = new QVBoxLayout(this);
    LabelNotBuilt = new QLabel(QStringLiteral("The add-command dialog is not built yet."), this);
    Layout->addWidget(LabelNotBuilt);
    ButtonCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    Layout->addWidget(ButtonCancel);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

} // namespace pellix
