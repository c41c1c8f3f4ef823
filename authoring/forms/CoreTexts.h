#pragma once
// The texts the portable core gives the author (the project operations' messages and questions,
// the build's steps), shown in the author's language. The core keeps its English wording; the
// forms translate it where it is shown.
#include <QString>
#include <string_view>

namespace pellix {

// The core's text in the author's language; a text with no translation (one that carries a name
// or a number) is shown as it is.
QString CoreText(std::string_view Text);
QString CoreText(const QString& Text);

} // namespace pellix
