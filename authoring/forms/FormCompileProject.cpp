#include "authoring/forms/FormCompileProject.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pellix {

TFormCompileProject::TFormCompileProject(QWidget* Owner) : TDialog(Owner) {
    setWindowTitle(QStringLiteral("Compile project"));
    if (Owner) setFont(Owner->font());
    auto* Layout = new QVBoxLayout(this);
    LabelNotBuilt = new QLabel(QStringLiteral("The compile dialog is not built yet."), this);
    Layout->addWidget(LabelNotBuilt);
    ButtonClose = new QPushButton(QStringLiteral("&Close"), this);
    Layout->addWidget(ButtonClose);
    connect(ButtonClose, &QPushButton::clicked, this, &QDialog::reject);
}

} // namespace pellix
