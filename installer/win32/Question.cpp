#include "installer/win32/Question.h"

#include <algorithm>

#include "installer/win32/WideText.h"

namespace pellix {
namespace {

const Texts* QuestionTexts;
HFONT QuestionFont;

// The text has a message box's identifier: screen readers, and the tests, read it from there.
constexpr int kTextId = 0xFFFF;
// Button N has identifier kFirstButton + N; IDCANCEL stays the dialog manager's Escape.
constexpr int kFirstButton = 100;

// Sizes for 96 DPI, scaled as the main window's, in pixels: as a message box lays itself out.
constexpr int kMargin = 11, kIconSize = 32, kIconGap = 10, kTextWidth = 320;
constexpr int kButtonWidth = 75, kButtonHeight = 23, kButtonGap = 6, kButtonPadding = 16;

struct Question {
    WideText Text, Caption;
    std::initializer_list<TextId> Buttons;
    int Default, Cancel;
};

HWND MakeChild(HWND Dialog, const wchar_t* Class, const wchar_t* Text, DWORD Style, int Id) {
    HWND w = CreateWindowExW(0, Class, Text, WS_CHILD | WS_VISIBLE | Style, 0, 0, 0, 0, Dialog,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(Id)),
                             GetModuleHandleW(nullptr), nullptr);
    SendMessageW(w, WM_SETFONT, reinterpret_cast<WPARAM>(QuestionFont), FALSE);
    return w;
}

// The room Text takes in the dialog's font: wrapped at Width, or on one line (its & marks
// taken off) when Width is 0.
SIZE Measure(HDC Dc, const wchar_t* Text, int Width) {
    RECT r{0, 0, Width, 0};
    DrawTextW(Dc, Text, -1, &r,
              DT_CALCRECT | (Width ? DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS : DT_SINGLELINE));
    return {r.right, r.bottom};
}

// Makes the controls and sizes the dialog to its text, centred over its owner.
void LayOut(HWND Dialog, const Question& Q) {
    HDC dc = GetDC(Dialog);
    const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    auto scaled = [dpi](int Pixels) { return MulDiv(Pixels, dpi, 96); };
    HGDIOBJ oldFont = SelectObject(dc, QuestionFont);

    SetWindowTextW(Dialog, Q.Caption.c_str());
    HWND icon = MakeChild(Dialog, L"Static", nullptr, SS_ICON, 0);
    SendMessageW(icon, STM_SETICON,
                 reinterpret_cast<WPARAM>(LoadIconW(nullptr, MAKEINTRESOURCEW(32514))), 0); // IDI_QUESTION
    const int textX = scaled(kMargin + kIconSize + kIconGap);
    const SIZE text = Measure(dc, Q.Text.c_str(), scaled(kTextWidth));
    HWND label = MakeChild(Dialog, L"Static", Q.Text.c_str(), SS_LEFT | SS_NOPREFIX, kTextId);

    // Every button as wide as the widest text needs, and no narrower than a message box's.
    int buttonWidth = scaled(kButtonWidth);
    for (TextId id : Q.Buttons)
        buttonWidth = std::max<int>(buttonWidth, Measure(dc, Wide((*QuestionTexts)[id]).c_str(), 0).cx +
                                                     scaled(kButtonPadding));
    const int count = static_cast<int>(Q.Buttons.size());
    const int rowWidth = count * buttonWidth + (count - 1) * scaled(kButtonGap);
    const int width = std::max<int>(textX + text.cx, rowWidth) + scaled(kMargin);
    const int rowY = scaled(kMargin) + std::max<int>(scaled(kIconSize), text.cy) + scaled(kMargin + 3);
    const int height = rowY + scaled(kButtonHeight + kMargin);

    MoveWindow(icon, scaled(kMargin), scaled(kMargin), scaled(kIconSize), scaled(kIconSize), FALSE);
    MoveWindow(label, textX, scaled(kMargin), text.cx, text.cy, FALSE);
    int x = width - scaled(kMargin) - rowWidth;
    int n = 0;
    for (TextId id : Q.Buttons) {
        const DWORD style = WS_TABSTOP | (n == 0 ? WS_GROUP : 0) |
                            (n == Q.Default ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        HWND button = MakeChild(Dialog, L"Button", Wide((*QuestionTexts)[id]).c_str(), style,
                                kFirstButton + n);
        MoveWindow(button, x, rowY, buttonWidth, scaled(kButtonHeight), FALSE);
        x += buttonWidth + scaled(kButtonGap);
        ++n;
    }
    SelectObject(dc, oldFont);
    ReleaseDC(Dialog, dc);

    const DWORD style = static_cast<DWORD>(GetWindowLongW(Dialog, GWL_STYLE));
    const DWORD exStyle = static_cast<DWORD>(GetWindowLongW(Dialog, GWL_EXSTYLE));
    RECT frame{0, 0, width, height};
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    const int outerWidth = frame.right - frame.left, outerHeight = frame.bottom - frame.top;
    RECT over;
    HWND owner = GetWindow(Dialog, GW_OWNER);
    if (!owner || !GetWindowRect(owner, &over))
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &over, 0);
    SetWindowPos(Dialog, nullptr, (over.left + over.right - outerWidth) / 2,
                 (over.top + over.bottom - outerHeight) / 2, outerWidth, outerHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE);

    SendMessageW(Dialog, DM_SETDEFID, static_cast<WPARAM>(kFirstButton + Q.Default), 0);
    SetFocus(GetDlgItem(Dialog, kFirstButton + Q.Default));
    // The focus and the Alt letters are shown from the start, as in the main window.
    SendMessageW(Dialog, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS | UISF_HIDEACCEL), 0);
}

INT_PTR CALLBACK QuestionProc(HWND Dialog, UINT Message, WPARAM WParam, LPARAM LParam) {
    if (Message == WM_INITDIALOG) {
        SetWindowLongPtrW(Dialog, DWLP_USER, LParam);
        LayOut(Dialog, *reinterpret_cast<const Question*>(LParam));
        return FALSE; // the focus is on the default button already
    }
    if (Message != WM_COMMAND)
        return FALSE;
    const auto* q = reinterpret_cast<const Question*>(GetWindowLongPtrW(Dialog, DWLP_USER));
    const int id = LOWORD(WParam);
    // Escape and the close box come as IDCANCEL.
    if (id == IDCANCEL)
        EndDialog(Dialog, q->Cancel);
    else if (id >= kFirstButton && id < kFirstButton + static_cast<int>(q->Buttons.size()))
        EndDialog(Dialog, id - kFirstButton);
    return TRUE;
}

} // namespace

void SetQuestionLook(const Texts& Language, HFONT Font) {
    QuestionTexts = &Language;
    QuestionFont = Font;
}

int Ask(HWND Owner, const std::string& Utf8Text, const std::string& Utf8Caption,
        std::initializer_list<TextId> Buttons, int Default, int Cancel) {
    // A dialog without controls of its own: they are made to the measure of the texts once it is
    // there. The template is a header and three empty words (no menu, the dialog class, no
    // title), on a DWORD boundary as Windows wants.
    struct alignas(4) Template {
        DLGTEMPLATE Header;
        WORD Menu, Class, Title;
    } dialog{};
    dialog.Header.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    Question question{Wide(Utf8Text), Wide(Utf8Caption), Buttons, Default, Cancel};
    const INT_PTR answer =
        DialogBoxIndirectParamW(GetModuleHandleW(nullptr), &dialog.Header, Owner, QuestionProc,
                                reinterpret_cast<LPARAM>(&question));
    return answer < 0 ? Cancel : static_cast<int>(answer);
}

} // namespace pellix
