/*
 * Builds the delFile panel. The In choice relabels the first name field, Reset restores the image
 * choice and empty names, and Fields reports the choice as FromDir.
 */
#include "authoring/forms/Frame_delFile.h"

#include "authoring/forms/FrameParts.h"

namespace pellix {

TFrame_delFile::TFrame_delFile(QWidget* Parent) : QFrame(Parent) {
    setFixedSize(kFrameWidth, kFrameHeight);
    Label1 = FrameLabel(this, "In:", 0);
    ComboFrom = FrameCombo(this, {"img", "dir"}, 0);
    Label2 = FrameLabel(this, "Name/path of IMG:", 1);
    EditFilename1 = FrameEdit(this, 1);
    Label3 = FrameLabel(this, "File to delete:", 2);
    EditFilename2 = FrameEdit(this, 2);
    connect(ComboFrom, &QComboBox::currentIndexChanged, this, &TFrame_delFile::ComboFromChange);
}

// Index 1 is "dir"; the second field's caption never changes.
void TFrame_delFile::ComboFromChange() {
    Label2->setText(ComboFrom->currentIndex() == 1 ? tr("Name of directory:")
                                                   : tr("Name/path of IMG:"));
}

void TFrame_delFile::Reset() {
    ComboFrom->setCurrentIndex(0);
    EditFilename1->clear();
    EditFilename2->clear();
    // Needed because setCurrentIndex(0) emits no signal when the combo is already at 0.
    ComboFromChange();
}

TDelFileFields TFrame_delFile::Fields() const {
    TDelFileFields F;
    // True only for "dir", the second entry.
    F.FromDir = ComboFrom->currentIndex() == 1;
    F.Filename1 = Text(EditFilename1);
    F.Filename2 = Text(EditFilename2);
    return F;
}

} // namespace pellix
