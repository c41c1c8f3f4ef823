/*
 * A dialog for choosing files to add to the project. "Add.." hands the chosen paths to AddChosen,
 * which makes new rows only for paths not already in the list or the project, compared
 * case-insensitively, and reports the rest through the main window's error form. Showing the
 * dialog empties the list. The caller reads the rows with Paths after OK.
 */
#include "authoring/forms/FormAddFile.h"

#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSet>
#include <QTreeWidget>

#include "authoring/forms/FormError.h"
#include "authoring/forms/FormMain.h"

namespace pellix {

TFormAddFile::TFormAddFile(TFormMain& Main, IUserInterface& Ui) : TDialog(&Main), Main_(Main), Ui_(Ui) {
    setWindowTitle(tr("Add file(s)"));
    setFixedSize(483, 257);
    setFont(Main.font());

    Label1 = new QLabel(tr("Files to add:"), this);
    Label1->move(8, 8);
    ListViewFiles = new QTreeWidget(this);
    ListViewFiles->setGeometry(8, 24, 467, 185);
    ListViewFiles->setColumnCount(1);
    ListViewFiles->setHeaderLabels({tr("Filename")});
    ListViewFiles->setColumnWidth(0, 450);
    ListViewFiles->setRootIsDecorated(false);
    ListViewFiles->setSelectionMode(QAbstractItemView::SingleSelection);
    ListViewFiles->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewFiles->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewFiles->header()->setSectionsClickable(false);

    // Only OK is the default button, so Enter accepts the dialog whichever button has focus.
    ButtonAdd = new QPushButton(tr("&Add.."), this);
    ButtonAdd->setGeometry(8, 220, 89, 25);
    ButtonAdd->setAutoDefault(false);
    ButtonRemove = new QPushButton(tr("&Remove"), this);
    ButtonRemove->setGeometry(104, 220, 89, 25);
    ButtonRemove->setAutoDefault(false);
    // It stays off until a row is selected; the selection handler turns it on and off.
    ButtonRemove->setEnabled(false);
    ButtonOK = new QPushButton(tr("&OK"), this);
    ButtonOK->setGeometry(290, 220, 89, 25);
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(tr("&Cancel"), this);
    ButtonCancel->setGeometry(386, 220, 89, 25);
    ButtonCancel->setAutoDefault(false);

    // Each filter pairs a caption and a pattern, separated by bars.
    OpenDialog = {tr("Add files"),
                  tr("All files (*.*)|*.*|DFF files (*.dff)|*.dff|COL files (*.col)|*.col|"
                                 "IDE files (*.ide)|*.ide|IPL files (*.ipl)|*.ipl"),
                  {}, {}, true};

    connect(ButtonAdd, &QPushButton::clicked, this, &TFormAddFile::ButtonAddClick);
    connect(ButtonRemove, &QPushButton::clicked, this, &TFormAddFile::ButtonRemoveClick);
    connect(ButtonOK, &QPushButton::clicked, this, &TFormAddFile::ButtonOKClick);
    connect(ButtonCancel, &QPushButton::clicked, this, &TFormAddFile::ButtonCancelClick);
    connect(ListViewFiles->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& Selected, const QItemSelection&) { ListViewFilesSelectItem(!Selected.isEmpty()); });
}

void TFormAddFile::showEvent(QShowEvent* Event) {
    TDialog::showEvent(Event);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored; such a show keeps the rows already listed.
    if (!Event->spontaneous()) FormShow();
}

void TFormAddFile::FormShow() {
    ListViewFiles->clear();
    ButtonRemove->setEnabled(false);
    ListViewFiles->setFocus();
}

// Both sets of names are upper-cased with the same locale as AddChosen, so "a.dff" and "A.DFF"
// give one key.
QSet<QString> TFormAddFile::ListedNames() const {
    const QLocale Locale;
    QSet<QString> Names;
    Names.reserve(ListViewFiles->topLevelItemCount() + static_cast<qsizetype>(Main_.Project.Files.size()));
    for (int i = 0; i < ListViewFiles->topLevelItemCount(); ++i)
        Names.insert(Locale.toUpper(ListViewFiles->topLevelItem(i)->text(0)));
    for (const TFile& File : Main_.Project.Files) Names.insert(Locale.toUpper(QString::fromStdString(File.FileName)));
    return Names;
}

QStringList TFormAddFile::Paths() const {
    QStringList Out;
    for (int i = 0; i < ListViewFiles->topLevelItemCount(); ++i) Out << ListViewFiles->topLevelItem(i)->text(0);
    return Out;
}

void TFormAddFile::ButtonAddClick() {
    const QStringList Chosen = Ui_.OpenFiles(this, OpenDialog);
    if (Chosen.isEmpty()) return;
    AddChosen(Chosen);
}

void TFormAddFile::AddChosen(const QStringList& Chosen) {
    // One look-up per file: thousands of files dropped at once must not compare every pair.
    const QLocale Locale;
    // Each path that is accepted joins the set, so a path chosen twice in one batch is refused the
    // second time, just like a path that was already listed.
    QSet<QString> Listed = ListedNames();
    QStringList KeptAside;
    QList<QTreeWidgetItem*> Rows;
    for (const QString& Path : Chosen) {
        const QString Key = Locale.toUpper(Path);
        if (Listed.contains(Key)) {
            KeptAside << Path;
            continue;
        }
        Listed.insert(Key);
        Rows << new QTreeWidgetItem(QStringList{Path});
    }
    // The rows are added in a single call rather than one at a time.
    ListViewFiles->addTopLevelItems(Rows);
    // The error form opens only when at least one path was refused.
    if (KeptAside.isEmpty()) return;
    QStringList Lines{tr("The following files were not added beacuse"),
                      tr("they already exists in the list:"), QString()};
    Lines << KeptAside;
    Main_.ErrorForm()->ShowError(tr("Error"), tr("Could not add files"), Lines);
}

void TFormAddFile::ButtonRemoveClick() {
    const auto Selected = ListViewFiles->selectedItems();
    // Deleting a tree item also takes it out of its list.
    for (QTreeWidgetItem* Row : Selected) delete Row;
}

void TFormAddFile::ButtonOKClick() { accept(); }

void TFormAddFile::ButtonCancelClick() { reject(); }

void TFormAddFile::ListViewFilesSelectItem(bool Selected) { ButtonRemove->setEnabled(Selected); }

} // namespace pellix
