#pragma once
// Small pieces the add-command sub-panels share: placing controls on a fixed grid and the
// digits-only index fields.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>

#include "authoring/core/CommandLine.h"

namespace pellix {

// The rows of a sub-panel: a caption above its field, four rows in all.
inline constexpr int kFrameWidth = 241;
inline constexpr int kFrameHeight = 158;
inline int FrameRowTop(int Row) { return Row * 40; }

inline QLabel* FrameLabel(QWidget* Parent, const char* Caption, int Row, int Left = 0) {
    auto* L = new QLabel(QString::fromUtf8(Caption), Parent);
    L->setGeometry(Left, FrameRowTop(Row), kFrameWidth - Left, 15);
    return L;
}

inline QLineEdit* FrameEdit(QWidget* Parent, int Row, int Width = kFrameWidth, int Left = 0) {
    auto* E = new QLineEdit(Parent);
    E->setGeometry(Left, FrameRowTop(Row) + 15, Width, 21);
    return E;
}

inline QComboBox* FrameCombo(QWidget* Parent, std::initializer_list<const char*> Entries, int Row,
                             int Width = 113, int Left = 0) {
    auto* C = new QComboBox(Parent);
    C->setEditable(false);
    for (const char* E : Entries) C->addItem(QString::fromUtf8(E));
    C->setGeometry(Left, FrameRowTop(Row) + 15, Width, 21);
    return C;
}

// An index field takes the digits 0 to 9 only (Backspace edits as usual); a pasted text with
// anything else is refused whole, so the field holds digits or nothing.
class TDigitsValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& Input, int&) const override {
        for (QChar C : Input)
            if (C == QLatin1Char('\b') || !IsIndexFieldKey(C.unicode())) return Invalid;
        return Acceptable;
    }
};

inline QLineEdit* FrameIndexEdit(QWidget* Parent, int Row, int Width = 81) {
    QLineEdit* E = FrameEdit(Parent, Row, Width);
    E->setValidator(new TDigitsValidator(E));
    return E;
}

inline std::string Text(const QLineEdit* Edit) { return Edit->text().toStdString(); }

} // namespace pellix
