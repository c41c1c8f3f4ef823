/*
 * Builds the addFile panel on the shared four-row grid. The In choice relabels the name field.
 * Reset returns the panel to its first state, and Fields copies the entries into a TAddFileFields.
 */
#include "authoring/forms/Frame_addFile.h"

#include "authoring/forms/FrameParts.h"

namespace pellix {

TFrame_addFile::TFrame_addFile(QWidget* Parent) : QFrame(Parent) {
    setFixedSize(kFrameWidth, kFrameHeight);
    Label1 = FrameLabel(this, "In:", 0);
    ComboIn = FrameCombo(this, {"img", "dir"}, 0);
    Label2 = FrameLabel(this, "Replace:", 0, 128);
    ComboReplace = FrameCombo(this, {"yes", "no"}, 0, 113, 128);
    Label3 = FrameLabel(this, "Name/path of IMG:", 1);
    EditFilename = FrameEdit(this, 1);
    Label4 = FrameLabel(this, "File index:", 2);
    EditIndex = FrameIndexEdit(this, 2);
    connect(ComboIn, &QComboBox::currentIndexChanged, this, &TFrame_addFile::ComboInChange);
}

// Index 1 is "dir"; every other index keeps the image caption.
void TFrame_addFile::ComboInChange() {
    Label3->setText(ComboIn->currentIndex() == 1 ? tr("Name of directory:")
                                                 : tr("Name/path of IMG:"));
}

void TFrame_addFile::Reset() {
    ComboIn->setCurrentIndex(0);
    ComboReplace->setCurrentIndex(0);
    EditFilename->clear();
    EditIndex->clear();
    // When the combo is already at 0, setCurrentIndex emits no change signal, so the caption is
    // set by hand here.
    ComboInChange();
}

TAddFileFields TFrame_addFile::Fields() const {
    TAddFileFields F;
    F.InDir = ComboIn->currentIndex() == 1;
    // Replace is true for the first entry, "yes".
    F.Replace = ComboReplace->currentIndex() == 0;
    F.Filename = Text(EditFilename);
    F.Index = Text(EditIndex);
    return F;
}

} // namespace pellix
