/*
 * Builds the delText panel. The "find" type swaps the index field for a line field with two radio
 * buttons on the same rows. Reset brings back the index type, empty fields and Exact line. Fields
 * reads every control whatever is shown.
 */
#include "authoring/forms/Frame_delText.h"

#include <QRadioButton>

#include "authoring/forms/FrameParts.h"

namespace pellix {

TFrame_delText::TFrame_delText(QWidget* Parent) : QFrame(Parent) {
    setFixedSize(kFrameWidth, kFrameHeight);
    Label1 = FrameLabel(this, "Delete type:", 0);
    ComboType = FrameCombo(this, {"index", "find"}, 0);
    Label2 = FrameLabel(this, "Name/path of file:", 1);
    EditFilename = FrameEdit(this, 1);
    Label3 = FrameLabel(this, "Index:", 2);
    EditIndex = FrameIndexEdit(this, 2);
    // Row 2 holds either the index or the line to delete, depending on the type.
    Label4 = FrameLabel(this, "Line to delete:", 2);
    EditLine = FrameEdit(this, 2);
    RadioExact = new QRadioButton(tr("Exact line"), this);
    RadioExact->setGeometry(0, FrameRowTop(3), kFrameWidth, 17);
    RadioAll = new QRadioButton(tr("All lines that contains this text."), this);
    RadioAll->setGeometry(0, FrameRowTop(3) + 18, kFrameWidth, 17);
    // Both buttons share this panel as parent, so they are exclusive: checking one clears the
    // other.
    RadioExact->setChecked(true);
    Label4->hide();
    EditLine->hide();
    RadioExact->hide();
    RadioAll->hide();
    connect(ComboType, &QComboBox::currentIndexChanged, this, &TFrame_delText::ComboTypeChange);
}

void TFrame_delText::ComboTypeChange() {
    // Index 1 is "find"; every other index shows the index row.
    const bool Find = ComboType->currentIndex() == 1;
    Label3->setVisible(!Find);
    EditIndex->setVisible(!Find);
    Label4->setVisible(Find);
    EditLine->setVisible(Find);
    RadioExact->setVisible(Find);
    RadioAll->setVisible(Find);
}

void TFrame_delText::Reset() {
    ComboType->setCurrentIndex(0);
    EditFilename->clear();
    EditIndex->clear();
    EditLine->clear();
    RadioExact->setChecked(true);
    // Applied by hand because the combo emits no signal when it is already at 0.
    ComboTypeChange();
}

TDelTextFields TFrame_delText::Fields() const {
    TDelTextFields F;
    F.Find = ComboType->currentIndex() == 1;
    F.Filename = Text(EditFilename);
    F.Index = Text(EditIndex);
    F.Line = Text(EditLine);
    // False means exact-line matching. It is read even while the buttons are hidden, so after
    // Reset it is false.
    F.AllLines = RadioAll->isChecked();
    return F;
}

} // namespace pellix
