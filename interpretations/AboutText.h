// interpretations/AboutText.h - the about text of the information window.
//
// Written into a document in the language of UiLanguage (0 Czech, 1 Slovak,
// else English), its wordings held here, as this order of pieces: the
// program's name and version (18 bold) and two line breaks; the maker's
// line; the web address as a link; the contact address shown as itself and
// linked as a mail link; a black rule one pixel wide; then the credits, each
// a label (11 bold) and plain text with links, one per line. A line break is
// a new paragraph. The sizes are points; text without a size takes the
// document's default font.
#pragma once

#include <QString>

class QTextDocument;

namespace caelivo {

struct AboutFacts {
    QString version;   // "4.0"
    QString webUrl;    // the maker's web site, an http(s) address
    QString mail;      // the contact address, without "mailto:"
};

// The facts of this build: PROJECT_VERSION and the maker's addresses of the
// service configuration.
AboutFacts BuildAboutFacts();

// Replaces the document's content by the about text in `language`.
void BuildAboutText(QTextDocument& document, int language, const AboutFacts& facts);

}  // namespace caelivo
