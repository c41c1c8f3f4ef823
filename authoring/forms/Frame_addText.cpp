/*
 * Builds the addText panel. The add-type choice decides what row 3 shows: the index field, enabled
 * only for "index", or the existing-line field for the two find types. Reset and Fields work as in
 * the other panels.
 */
#include "authoring/forms/Frame_addText.h"

#include "authoring/forms/FrameParts.h"

namespace pellix {

TFrame_addText::TFrame_addText(QWidget* Parent) : QFrame(Parent) {
    setFixedSize(kFrameWidth, kFrameHeight);
    Label1 = FrameLabel(this, "Add-type:", 0);
    // The entries must stay in the order of TAddTextPos, since the chosen index is cast to it.
    ComboPos = FrameCombo(this, {"index", "top", "end", "findt", "finde"}, 0);
    Label2 = FrameLabel(this, "Name/path of file:", 1);
    EditName = FrameEdit(this, 1);
    Label3 = FrameLabel(this, "Line to add:", 2);
    EditText = FrameEdit(this, 2);
    Label4 = FrameLabel(this, "Index:", 3);
    EditIndex = FrameIndexEdit(this, 3);
    // Shares row 3 with the index field; the two are never visible together.
    Label5 = FrameLabel(this, "Existing line:", 3);
    EditExisting = FrameEdit(this, 3);
    Label5->hide();
    EditExisting->hide();
    connect(ComboPos, &QComboBox::currentIndexChanged, this, &TFrame_addText::ComboPosChange);
}

void TFrame_addText::ComboPosChange() {
    const auto Pos = static_cast<TAddTextPos>(ComboPos->currentIndex());
    const bool Find = Pos == TAddTextPos::FindT || Pos == TAddTextPos::FindE;
    const bool Index = Pos == TAddTextPos::Index;
    // For "top" and "end", the index row stays visible but disabled.
    Label4->setVisible(!Find);
    EditIndex->setVisible(!Find);
    Label4->setEnabled(Index);
    EditIndex->setEnabled(Index);
    Label5->setVisible(Find);
    EditExisting->setVisible(Find);
}

void TFrame_addText::Reset() {
    ComboPos->setCurrentIndex(0);
    EditName->clear();
    EditText->clear();
    EditIndex->clear();
    EditExisting->clear();
    // Called by hand because resetting to index 0 emits no signal when the combo is already at 0.
    ComboPosChange();
}

TAddTextFields TFrame_addText::Fields() const {
    TAddTextFields F;
    F.Pos = static_cast<TAddTextPos>(ComboPos->currentIndex());
    F.Name = Text(EditName);
    F.Text = Text(EditText);
    // Both the index and the existing line are returned whatever the type, including a field that
    // is hidden.
    F.Index = Text(EditIndex);
    F.Existing = Text(EditExisting);
    return F;
}

} // namespace pellix
