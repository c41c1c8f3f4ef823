/*
 * Builds the createDir panel: one directory name field, cleared by Reset and read as-is by Fields.
 */
#include "authoring/forms/Frame_createDir.h"

#include "authoring/forms/FrameParts.h"

namespace pellix {

TFrame_createDir::TFrame_createDir(QWidget* Parent) : QFrame(Parent) {
    setFixedSize(kFrameWidth, kFrameHeight);
    Label1 = FrameLabel(this, "Name of directory:", 0);
    EditName = FrameEdit(this, 0);
}

void TFrame_createDir::Reset() { EditName->clear(); }

TDirFields TFrame_createDir::Fields() const { return {Text(EditName)}; }

} // namespace pellix
