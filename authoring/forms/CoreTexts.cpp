/*
 * Shows the core's fixed English texts in the author's language through Qt's translation lookup
 * under one context. Each static_assert repeats a core text inside QT_TRANSLATE_NOOP, so that
 * lupdate extracts it into the translation files. If the core's wording changes without this copy,
 * the build fails here instead of the translation silently going missing. CoreText is the lookup
 * used wherever such a text is shown.
 */
#include "authoring/forms/CoreTexts.h"

#include <QCoreApplication>

#include "authoring/core/Builder.h"
#include "authoring/core/Project.h"

namespace pellix {

namespace {

// Must equal the context literal written in every QT_TRANSLATE_NOOP below. lupdate files the texts
// under that literal, and CoreText looks them up under this constant.
constexpr const char* kContext = "pellix::CoreText";

// The core's texts once more, so that lupdate finds them; each must equal the core's own, or its
// translation would silently stop being found.
static_assert(ProjectText::NotSavedQuestion ==
              QT_TRANSLATE_NOOP("pellix::CoreText",
                                "The current project is not saved.\rDo you want to do that now?"));
static_assert(ProjectText::RemoveAllQuestion ==
              QT_TRANSLATE_NOOP("pellix::CoreText",
                                "Are you sure you want to remove ALL files from the list?"));
// The texts must match character for character, including the \r line breaks, because the lookup
// key is the exact source text.
static_assert(
    ProjectText::Corrupt ==
    QT_TRANSLATE_NOOP(
        "pellix::CoreText",
        "The project file you tried to load is probably corrupt\ror not a valid format.\r\r"
        "To keep the stability, the application will now restart."));
static_assert(ProjectText::NotValid ==
              QT_TRANSLATE_NOOP("pellix::CoreText",
                                "The project file you tried to load is not a valid format."));
static_assert(ProjectText::TitleNotFound ==
              QT_TRANSLATE_NOOP("pellix::CoreText", "The title image was not found."));
static_assert(
    ProjectText::TitleNotBitmap ==
    QT_TRANSLATE_NOOP("pellix::CoreText",
                      "The title image is not a valid format.\rOnly bitmaps can be used."));
static_assert(ProjectText::TitleWrongSize ==
              QT_TRANSLATE_NOOP("pellix::CoreText",
                                "The size of the title image must be 314 * 71 pixels."));
static_assert(ProjectText::NoProjectActive ==
              QT_TRANSLATE_NOOP("pellix::CoreText", "No project active."));
static_assert(ProjectText::NoFilesAdded ==
              QT_TRANSLATE_NOOP("pellix::CoreText", "Can't compile project. No files added."));
static_assert(ProjectText::NoCodeWritten ==
              QT_TRANSLATE_NOOP("pellix::CoreText", "Can't compile project. No code written."));
static_assert(ProjectText::NoModInfo ==
              QT_TRANSLATE_NOOP("pellix::CoreText", "Can't compile project. No mod info written."));
static_assert(ProjectText::ReadingFile ==
              QT_TRANSLATE_NOOP("pellix::CoreText", "Reading project file, please wait.."));
static_assert(ProjectText::ReadingData == QT_TRANSLATE_NOOP("pellix::CoreText", "Reading data.."));
// Translated as one fixed text, counts and all; a status text with other numbers is a different
// key, finds no translation and is shown as it is.
static_assert(ProjectText::NewProjectStatus ==
              QT_TRANSLATE_NOOP("pellix::CoreText", "0 file(s), 4 lines code in untitled"));
static_assert(BuildText::Started == QT_TRANSLATE_NOOP("pellix::CoreText", "Compilation started."));
static_assert(BuildText::MeasuringFiles ==
              QT_TRANSLATE_NOOP("pellix::CoreText", "Measuring files.."));
static_assert(BuildText::BuildingOutput ==
              QT_TRANSLATE_NOOP("pellix::CoreText", "Building output file.."));
static_assert(BuildText::CompilingCode ==
              QT_TRANSLATE_NOOP("pellix::CoreText", "Compiling code.."));
static_assert(BuildText::VerifyingSizes ==
              QT_TRANSLATE_NOOP("pellix::CoreText", "Verifying file sizes.."));
static_assert(BuildText::VerifyingNames ==
              QT_TRANSLATE_NOOP("pellix::CoreText", "Verifying filenames.."));
static_assert(BuildText::BuildingFiles ==
              QT_TRANSLATE_NOOP("pellix::CoreText", "Building files.."));
static_assert(BuildText::Done == QT_TRANSLATE_NOOP("pellix::CoreText", "Compilation done."));
static_assert(BuildText::UnknownError ==
              QT_TRANSLATE_NOOP("pellix::CoreText", "Could not compile project. Unknown error."));
// The key contains the %s placeholder itself; a text in which a path already replaced %s matches
// no key and comes back untranslated.
static_assert(BuildText::CompiledTo == QT_TRANSLATE_NOOP("pellix::CoreText", "Compiled to: %s"));
static_assert(kNoProjectCaption == QT_TRANSLATE_NOOP("pellix::CoreText", "(no project)"));

} // namespace

// A string_view need not end in a zero byte, so it is copied into a QByteArray, whose constData is
// zero-terminated, before the C-string lookup. When no translation exists,
// QCoreApplication::translate returns the source text.
QString CoreText(std::string_view Text) {
    const QByteArray Source(Text.data(), static_cast<qsizetype>(Text.size()));
    return QCoreApplication::translate(kContext, Source.constData());
}

// Goes through UTF-8 so that a QString finds the same key as the std::string_view overload.
QString CoreText(const QString& Text) {
    return QCoreApplication::translate(kContext, Text.toUtf8().constData());
}

} // namespace pellix
