/*
 * Builds the deleteDir panel: one directory name field, cleared by Reset and returned as-is by
 * Fields.
 */
#include "authoring/forms/Frame_deleteDir.h"

#include "authoring/forms/FrameParts.h"

namespace pellix {

TFrame_deleteDir::TFrame_deleteDir(QWidget* Parent) : QFrame(Parent) {
    setFixedSize(kFrameWidth, kFrameHeight);
    Label1 = FrameLabel(this, "Name of directory:", 0);
    EditName = FrameEdit(this, 0);
}

void TFrame_deleteDir::Reset() { EditName->clear(); }

TDirFields TFrame_deleteDir::Fields() const { return {Text(EditName)}; }

} // namespace pellix
