#pragma once
// The installer's questions: a small dialog of ours rather than a message box, whose Yes, No
// and Cancel come in Windows' language whatever the window speaks. Its buttons say what they do,
// in the window's language.
#include <windows.h>

#include <initializer_list>
#include <string>

#include "installer/core/Language.h"

namespace pellix {

// The language and font of every question: the window's. Set before the first question.
void SetQuestionLook(const Texts& Language, HFONT Font);

// Asks Text under Caption with one button per entry of Buttons (texts of the window's
// language, with their Alt letters); returns the index of the button pressed, or Cancel
// when the player closes the dialog or presses Escape. Default is focused.
int Ask(HWND Owner, const std::string& Utf8Text, const std::string& Utf8Caption,
        std::initializer_list<TextId> Buttons, int Default, int Cancel);

} // namespace pellix
