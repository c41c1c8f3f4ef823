/*
 * A dialog that shows an error report: a bold title, a line of detail and the report lines in a
 * read-only box. "Save.." writes that report to a text file.
 */
#include "authoring/forms/FormError.h"

#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QStyle>

namespace pellix {

TFormError::TFormError(QWidget* Owner, IUserInterface& Ui) : TDialog(Owner), Ui_(Ui) {
    setWindowTitle(tr("Error"));
    setFixedSize(369, 262);
    if (Owner) setFont(Owner->font());

    ImageError = new QLabel(this);
    ImageError->setGeometry(8, 8, 34, 34);
    ImageError->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32));
    ImageError->setAlignment(Qt::AlignCenter);
    LabelTitle = new QLabel(tr("Error"), this);
    QFont Bold = LabelTitle->font();
    Bold.setBold(true);
    LabelTitle->setFont(Bold);
    LabelTitle->setGeometry(52, 10, 309, 16);
    LabelInfo = new QLabel(QStringLiteral("#"), this);
    LabelInfo->setGeometry(52, 28, 309, 16);
    MemoError = new QPlainTextEdit(this);
    MemoError->setGeometry(8, 50, 353, 170);
    MemoError->setReadOnly(true);
    // Long paths and reasons wrap: the report is read, not scrolled sideways.
    MemoError->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    MemoError->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette Face = MemoError->palette();
    // The box takes the button colour as its background, so it looks like part of the dialog
    // rather than a field to type in.
    Face.setColor(QPalette::Base, Face.color(QPalette::Button));
    MemoError->setPalette(Face);
    ButtonOK = new QPushButton(tr("&OK"), this);
    ButtonOK->setGeometry(184, 228, 85, 25);
    ButtonOK->setDefault(true);
    ButtonSave = new QPushButton(tr("&Save.."), this);
    ButtonSave->setGeometry(276, 228, 85, 25);
    ButtonSave->setAutoDefault(false);

    SaveDialog = {QString(), tr("Text document (*.txt)|*.txt"), QStringLiteral("txt"),
                  QStringLiteral("tamborix_error"), false};

    connect(ButtonOK, &QPushButton::clicked, this, &TFormError::ButtonOKClick);
    connect(ButtonSave, &QPushButton::clicked, this, &TFormError::ButtonSaveClick);
}

void TFormError::showEvent(QShowEvent* Event) {
    TDialog::showEvent(Event);
    MemoError->setFocus();
}

void TFormError::ShowError(const QString& Title, const QString& Info, const QStringList& Lines) {
    MemoError->clear();
    // Each call replaces the previous report.
    MemoError->setPlainText(Lines.join('\n'));
    LabelTitle->setText(Title);
    LabelInfo->setText(Info);
    // The report is set before the dialog opens, so it is already filled in when first shown.
    Ui_.ShowModal(*this);
}

void TFormError::ButtonOKClick() { accept(); }

void TFormError::ButtonSaveClick() {
    const QString Path = Ui_.SaveFile(this, SaveDialog);
    if (Path.isEmpty()) return;
    QByteArray Text;
    const QString Report = MemoError->toPlainText();
    // An empty report writes an empty file. Without this check, splitting an empty text would
    // still give one line and write a lone "\r\n".
    if (!Report.isEmpty())
        for (const QString& Line : Report.split('\n')) Text += Line.toUtf8() + "\r\n";
    QSaveFile File(Path);
    // QSaveFile writes to a temporary file and replaces the target only on commit. A failed open,
    // a short write or a failed commit therefore leaves any existing file as it was and shows the
    // reason.
    if (!File.open(QIODevice::WriteOnly) || File.write(Text) != Text.size() || !File.commit())
        Ui_.GeneralError(this, tr("Cannot create file \"%1\". %2").arg(Path, File.errorString()));
}

} // namespace pellix
