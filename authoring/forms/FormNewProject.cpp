/*
 * Builds the new-project dialog at fixed positions and fills it with empty fields each time the
 * program shows it. After the dialog closes, its owner can read the entries through ModInfoText,
 * CodePage, TitleImagePath and TitleImageSize. LoadTitleImage serves two callers, chosen by its
 * flag. For the dialog, it checks the path against the code page chosen in the combo and shows the
 * picture in the dialog's preview and in the main window. For the main window, it checks the path
 * against the open project's code page and hands the picture to the project document. It changes
 * TitleImagePath and TitleImageSize only when a picture passes every check.
 */
#include "authoring/forms/FormNewProject.h"

#include <algorithm>

#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <limits>

#include "authoring/core/Project.h"
#include "authoring/forms/FormMain.h"

namespace pellix {

// The main window is the parent, so it owns and deletes this dialog. The dialog also copies the
// main window's font, so both use the same text size.
TFormNewProject::TFormNewProject(TFormMain& Main, IUserInterface& Ui) : TDialog(&Main), Main_(Main), Ui_(Ui) {
    setWindowTitle(tr("New project"));
    setFont(Main.font());

    Label5 = new QLabel(tr("The information entered here can"), this);
    Label5->move(8, 8);
    Label6 = new QLabel(tr("be changed later."), this);
    Label6->move(8, 24);
    Label1 = new QLabel(tr("Title image (314 * 71 pixels):"), this);
    Label1->move(8, 48);
    PanelImage = new QFrame(this);
    PanelImage->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PanelImage->setGeometry(8, 64, 316, 73);
    Image = new QLabel(PanelImage);
    Image->setGeometry(1, 1, 314, 71);
    Label2 = new QLabel(tr("Mod name:"), this);
    Label2->move(8, 144);
    EditModName = new QLineEdit(this);
    EditModName->setGeometry(8, 160, 316, 21);
    Label3 = new QLabel(tr("Author name:"), this);
    Label3->move(8, 192);
    EditAuthorName = new QLineEdit(this);
    EditAuthorName->setGeometry(8, 208, 316, 21);
    Label4 = new QLabel(tr("Mod information:"), this);
    Label4->move(8, 240);
    MemoModInfo = new QPlainTextEdit(this);
    MemoModInfo->setGeometry(8, 256, 316, 137);
    MemoModInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoModInfo->setTabChangesFocus(true);
    ButtonOK = new QPushButton(tr("&OK"), this);
    LabelCodePage = new QLabel(tr("Code page of the texts:"), this);
    LabelCodePage->move(8, 400);
    ComboCodePage = new QComboBox(this);
    ComboCodePage->setGeometry(8, 416, 316, 22);
    // The combo's items carry code page numbers as item data, which CodePage() and FormShow's
    // findData read.
    FillCodePageCombo(ComboCodePage);
    LabelCodePageHint = new QLabel(CodePageHint(), this);
    LabelCodePageHint->setWordWrap(true);
    // Room below the information box for the code page choice: two lines of the hint in the
    // usual font; a larger one (Wine's, a translation's) makes the dialog taller rather than
    // cutting the hint off.
    const int HintHeight = std::max(26, LabelCodePageHint->heightForWidth(316));
    LabelCodePageHint->setGeometry(8, 440, 316, HintHeight);
    // Worked numbers: with a hint height of 26, the buttons start at 468 and the dialog is 468 +
    // 25 + 9 = 502 pixels tall. A 40-pixel hint moves both down by 14.
    const int ButtonsTop = 440 + HintHeight + 2;
    setFixedSize(333, ButtonsTop + 25 + 9);
    ButtonOK->setGeometry(8, ButtonsTop, 97, 25);
    // Only OK accepts on Enter; the other two buttons never become the default when focused.
    ButtonOK->setDefault(true);
    ButtonLoadImage = new QPushButton(tr("&Load image.."), this);
    ButtonLoadImage->setGeometry(118, ButtonsTop, 97, 25);
    ButtonLoadImage->setAutoDefault(false);
    ButtonCancel = new QPushButton(tr("&Cancel"), this);
    ButtonCancel->setGeometry(227, ButtonsTop, 97, 25);
    ButtonCancel->setAutoDefault(false);
    // Tab goes the way the eye reads: the fields top to bottom, then the buttons left to right.
    QWidget* const Order[] = {EditModName, EditAuthorName, MemoModInfo, ComboCodePage,
                              ButtonOK,    ButtonLoadImage, ButtonCancel};
    // Links each widget to the next, so seven widgets need six calls.
    for (std::size_t i = 1; i < std::size(Order); ++i) setTabOrder(Order[i - 1], Order[i]);

    OpenDialog = {tr("Load title image"), tr("Bitmaps (*.bmp)|*.bmp"), QStringLiteral("bmp"),
                  {}, false};
    // Starts with the kNoTitleImage text, the same value FormShow restores; it stays until
    // LoadTitleImage accepts a picture.
    TitleImagePath = QString::fromUtf8(kNoTitleImage.data(), kNoTitleImage.size());

    connect(ButtonOK, &QPushButton::clicked, this, &TFormNewProject::ButtonOKClick);
    connect(ButtonLoadImage, &QPushButton::clicked, this, &TFormNewProject::ButtonLoadImageClick);
    connect(ButtonCancel, &QPushButton::clicked, this, &TFormNewProject::ButtonCancelClick);
}

void TFormNewProject::showEvent(QShowEvent* Event) {
    TDialog::showEvent(Event);
    // Spontaneous shows come from the window system, for example when the window is restored from
    // the taskbar, so text already typed survives; only a show started by the program resets the
    // fields.
    if (!Event->spontaneous()) FormShow();
}

void TFormNewProject::FormShow() {
    EditModName->clear();
    EditAuthorName->clear();
    MemoModInfo->clear();
    TitleImagePath = QString::fromUtf8(kNoTitleImage.data(), kNoTitleImage.size());
    Image->clear();
    // If kDefaultCodePage is not among the items, findData gives -1 and the combo shows no choice,
    // so CodePage() then returns 0.
    ComboCodePage->setCurrentIndex(ComboCodePage->findData(kDefaultCodePage));
    EditModName->setFocus();
}

QString TFormNewProject::ModInfoText() const {
    const QString Text = MemoModInfo->toPlainText();
    // An empty box gives an empty result rather than a lone CR LF.
    if (Text.isEmpty()) return {};
    QString Out;
    // Example: "a\nb" becomes "a\r\nb\r\n", and "a\n" becomes "a\r\n\r\n", because the empty part
    // after the last newline also gets a CR LF.
    for (const QString& Line : Text.split('\n')) Out += Line + QStringLiteral("\r\n");
    return Out;
}

int TFormNewProject::CodePage() const { return ComboCodePage->currentData().toInt(); }

bool TFormNewProject::LoadTitleImage(bool ForMainWindow) {
    // Only the first chosen file is used. A cancelled dialog returns false and leaves the current
    // picture in place.
    const QStringList Chosen = Ui_.OpenFiles(ForMainWindow ? static_cast<QWidget*>(&Main_) : this, OpenDialog);
    if (Chosen.isEmpty()) return false;
    const QString Path = Chosen.constFirst();
    QWidget* Owner = ForMainWindow ? static_cast<QWidget*>(&Main_) : this;
    // A returned value is the reason this path cannot be used, and it appears inside the error
    // message.
    if (const auto NotHeld = PathNotHeld(Path.toStdString(), ForMainWindow ? Main_.Project.CodePage : CodePage())) {
        Ui_.GeneralError(Owner, tr("Cannot use the picture \"%1\": %2.").arg(Path, QString::fromStdString(*NotHeld)));
        return false;
    }

    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly)) {
        Ui_.GeneralError(Owner, tr("Cannot open file \"%1\". %2").arg(Path, File.errorString()));
        return false;
    }
    // Only a real bitmap will do, whatever the file is called.
    QImageReader Reader(&File, "bmp");
    // The reader reads from the already opened file, so the open error above and this format check
    // report different failures.
    const QImage Bitmap = Reader.read();
    if (Bitmap.isNull()) {
        Ui_.Message(Owner, tr("Invalid file format. You can only load bitmaps."));
        return false;
    }
    // Any other size is refused, even a valid bitmap.
    if (Bitmap.width() != 314 || Bitmap.height() != 71) {
        Ui_.Message(Owner, tr("The bitmap must be 314 * 71 pixels."));
        return false;
    }
    TitleImagePath = Path;
    // The byte count is clamped to the largest 32-bit value; a 3 GiB file would be stored as
    // 2147483647.
    TitleImageSize = static_cast<std::int32_t>(std::min<qint64>(File.size(), std::numeric_limits<std::int32_t>::max()));

    if (ForMainWindow) {
        // The main window's picture goes only to the document; the dialog's preview is not
        // touched.
        Main_.Document->SetTitleImage(TitleImagePath.toStdString(), TitleImageSize, Bitmap);
        return true;
    }
    Image->setPixmap(QPixmap::fromImage(Bitmap));
    // Chosen in the dialog, the picture appears both in the preview and in the main window.
    Main_.SetTitleImage(Bitmap);
    return true;
}

void TFormNewProject::ButtonOKClick() { accept(); }

void TFormNewProject::ButtonLoadImageClick() { LoadTitleImage(false); }

void TFormNewProject::ButtonCancelClick() { reject(); }

} // namespace pellix
