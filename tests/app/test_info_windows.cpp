// The news window and the information window (about text and quick tips):
// the about text's pieces, formats and links in the three languages, the
// files each window shows or leaves out, the top bar's buttons and the
// windows' own controls by keyboard, the links handed to the desktop, and
// the place of both windows in the start-up order.
#include "app/News.h"
#include "app/ProgramMain.h"
#include "core/ChartModel.h"
#include "core/Phrases.h"
#include "forms/Commands.h"
#include "interpretations/windows/PictureWindow.h"
#include "people/windows/BirthdaysWindow.h"
#include "interpretations/AboutText.h"
#include "interpretations/windows/InfoTextWindow.h"
#include "interpretations/windows/NewsWindow.h"
#include "platform/richtext/CharProps.h"
#include "platform/richtext/RtfView.h"
#include "platform/shell/DesktopOpen.h"
#include "tests/app/MainWindowFixture.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTcpServer>
#include <QPushButton>
#include <QTextBlock>

#include <algorithm>

namespace caelivo {
namespace {

const QColor kLinkColor(0x05, 0x63, 0xC1);

struct Link {
    QString text;
    QString href;
};

std::vector<Link> LinksOf(const QTextDocument& document)
{
    std::vector<Link> links;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (!f.isAnchor()) continue;
            if (!links.empty() && links.back().href == f.anchorHref() && it != b.begin()) links.back().text += it.fragment().text();
            else links.push_back({it.fragment().text(), f.anchorHref()});
        }
    return links;
}

QStringList Paragraphs(const QTextDocument& document)
{
    QStringList paras;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) paras << b.text();
    return paras;
}

void Write(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// ---- the about text ---------------------------------------------------------

TEST(AboutText, PiecesInOrderWithTheirFormatsInEachLanguage)
{
    const AboutFacts facts{QStringLiteral("4.0"), QStringLiteral("https://www.caelivo.invalid/"),
                           QStringLiteral("info@caelivo.invalid")};
    const struct {
        int language;
        const char* maker;
        const char* web;
        QStringList labels;
    } cases[] = {
        {0, "tým Caelivo", "Web: ", {"Místa: ", "Časová pásma a změny času: ", "Dráhy planetek: "}},
        {1, "tím Caelivo", "Web: ", {"Miesta: ", "Časové pásma a zmeny času: ", "Dráhy planétok: "}},
        {2, "the Caelivo team", "Website: ", {"Places: ", "Time zones and clock changes: ", "Asteroid orbits: "}},
        // Any language above English is English.
        {7, "the Caelivo team", "Website: ", {"Places: ", "Time zones and clock changes: ", "Asteroid orbits: "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        QTextDocument document;
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPointSizeF(11);
        document.setDefaultFont(font);
        document.setPlainText(QStringLiteral("old content"));
        BuildAboutText(document, c.language, facts);
        const QStringList paras = Paragraphs(document);
        // Title, two line breaks, maker, web, mail, the rule, three credits.
        ASSERT_EQ(paras.size(), 9) << paras.join(u" | "_qs).toStdString();
        EXPECT_EQ(paras[0], u"Caelivo 4.0"_qs);
        EXPECT_TRUE(paras[1].isEmpty());
        EXPECT_TRUE(paras[2].contains(QString::fromUtf8(c.maker))) << paras[2].toStdString();
        EXPECT_EQ(paras[3], QString::fromUtf8(c.web) + facts.webUrl);
        EXPECT_EQ(paras[4], u"E-mail: info@caelivo.invalid"_qs);
        EXPECT_TRUE(paras[5].isEmpty());
        EXPECT_TRUE(richtext::HasRule(document.findBlockByNumber(5).blockFormat()));
        for (int i = 0; i < 9; ++i)
            if (i != 5) {
                EXPECT_FALSE(richtext::HasRule(document.findBlockByNumber(i).blockFormat())) << i;
            }

        const QFont defaultFont = document.defaultFont();
        const auto propsAt = [&](int block, int offset) {
            const QTextBlock b = document.findBlockByNumber(block);
            QTextCursor cursor(b);
            cursor.setPosition(b.position() + offset + 1);
            return richtext::CharPropsOf(cursor.charFormat(), defaultFont);
        };
        EXPECT_TRUE(propsAt(0, 0).bold);
        EXPECT_EQ(propsAt(0, 0).halfPoints, 36);
        EXPECT_FALSE(propsAt(2, 0).bold);
        EXPECT_EQ(propsAt(2, 0).halfPoints, 22);
        for (int i = 0; i < 3; ++i) {
            const QString& label = c.labels[i];
            EXPECT_TRUE(paras[6 + i].startsWith(label)) << paras[6 + i].toStdString();
            EXPECT_TRUE(propsAt(6 + i, 0).bold);
            EXPECT_EQ(propsAt(6 + i, 0).halfPoints, 22);
            EXPECT_FALSE(propsAt(6 + i, label.size()).bold) << label.toStdString();
        }

        const std::vector<Link> links = LinksOf(document);
        ASSERT_EQ(links.size(), 6u);
        EXPECT_EQ(links[0].text, facts.webUrl);
        EXPECT_EQ(links[0].href, facts.webUrl);
        // The address is shown as it is and linked as a mail link.
        EXPECT_EQ(links[1].text, facts.mail);
        EXPECT_EQ(links[1].href, u"mailto:info@caelivo.invalid"_qs);
        EXPECT_EQ(links[2].href, u"https://www.geonames.org/"_qs);
        EXPECT_EQ(links[3].text, u"CC BY 4.0"_qs);
        EXPECT_EQ(links[3].href, u"https://creativecommons.org/licenses/by/4.0/"_qs);
        EXPECT_EQ(links[4].text, u"tzdata"_qs);
        EXPECT_EQ(links[5].text, u"NASA/JPL"_qs);
        for (const Link& l : links) EXPECT_TRUE(QUrl(l.href).scheme() == u"https" || QUrl(l.href).scheme() == u"mailto");
        EXPECT_FALSE(document.isModified());
    }
}

TEST(AboutText, FactsOfThisBuild)
{
    net::SetServices(net::ServiceConfig{});
    const AboutFacts facts = BuildAboutFacts();
    EXPECT_EQ(facts.version, u"4.0"_qs);
    // Reserved names until the maker's addresses are settled: they never
    // resolve, so a click reaches nobody else.
    EXPECT_TRUE(QUrl(facts.webUrl).host().endsWith(u".invalid"_qs)) << facts.webUrl.toStdString();
    EXPECT_TRUE(facts.mail.endsWith(u".invalid"_qs));
}

TEST(StartupOrder, NewsAndInformationWindowsAfterTheCalculator)
{
    QStringList names;
    for (const WindowEntry& e : StartupWindows()) names << QString::fromLatin1(e.className);
    const qsizetype calculator = names.indexOf(u"TFrmKalkulacka"_qs);
    const qsizetype news = names.indexOf(u"TFrmNovinky"_qs);
    const qsizetype info = names.indexOf(u"TFrmInfoText"_qs);
    const qsizetype sets = names.indexOf(u"TFrmVyberSady"_qs);
    ASSERT_GE(calculator, 0);
    EXPECT_LT(calculator, news);
    EXPECT_EQ(info, news + 1);
    EXPECT_LT(info, sets);
}

// ---- the windows in the main window ------------------------------------------

class InfoWindows : public caelivo::testing::MainWindowFixture {
protected:
    void TearDown() override
    {
        shell::SetOpenRecorder(nullptr);
        MainWindowFixture::TearDown();
        ShowNewsWindow = nullptr;
        InfoTextMode = 1;
    }

    // The main window with the two windows made, as the program's start
    // makes them, before its first showing.
    void startWithWindows()
    {
        window = new TForm1;
        ASSERT_TRUE(window->FormCreate());
        FrmDotaz = new TFrmDotaz(window);
        news = NewNewsWindow(window);
        info = new TFrmInfoText(window);
        window->resize(1280, 800);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window, kHangMs));
        settle();
    }

    void switchLanguage(int language)
    {
        UiLanguage = language;
        window->ApplyLanguage();
    }

    TFrmNovinky* news = nullptr;
    TFrmInfoText* info = nullptr;
};

TEST_F(InfoWindows, AboutThenTipsShowsOnlyTheTipsAndMissingTipsLeaveItEmpty)
{
    Write(u"rady.rtf"_qs, "{\\rtf1\\ansi\\ansicpg1250 {\\b Tip:} F8 p\\'f8epne \\'e8as.}");
    startWithWindows();
    window->ButtInfoText->click();
    ASSERT_TRUE(info->isVisible());
    EXPECT_EQ(InfoTextMode, 1);
    EXPECT_EQ(info->windowTitle(), PhraseText(1027));
    EXPECT_EQ(info->Button1->text(), PhraseText(1029));
    EXPECT_TRUE(info->RichEdit1->toPlainText().startsWith(u"Caelivo 4.0"_qs));
    EXPECT_TRUE(info->RichEdit1->isReadOnly());

    // The tips button closes the open window and shows it again with the tips.
    window->ButtRady->click();
    ASSERT_TRUE(info->isVisible());
    EXPECT_EQ(InfoTextMode, 2);
    EXPECT_EQ(info->windowTitle(), PhraseText(1136));
    EXPECT_EQ(info->RichEdit1->toPlainText(), u"Tip: F8 přepne čas."_qs);

    // Without the file the window is empty, not the about text left over.
    window->ButtInfoText->click();
    ASSERT_TRUE(QFile::remove(u"rady.rtf"_qs));
    window->ButtRady->click();
    EXPECT_TRUE(info->isVisible());
    EXPECT_TRUE(info->RichEdit1->toPlainText().isEmpty()) << info->RichEdit1->toPlainText().toStdString();
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(InfoWindows, EnglishTipsComeFromTheirOwnFile)
{
    Write(u"rady.rtf"_qs, "{\\rtf1 ceske rady}");
    Write(u"radyEN.rtf"_qs, "{\\rtf1 English tips}");
    startWithWindows();
    EXPECT_TRUE(window->ButtRady->isVisible());
    switchLanguage(2);
    window->ButtRady->click();
    EXPECT_EQ(info->RichEdit1->toPlainText(), u"English tips"_qs);
    EXPECT_EQ(info->windowTitle(), u"Tips"_qs);
    // The about text in English, after a switch while the window is open
    // the content follows the language.
    window->ButtInfoText->click();
    EXPECT_TRUE(info->RichEdit1->toPlainText().contains(u"Website: "_qs));
    switchLanguage(0);
    EXPECT_TRUE(info->RichEdit1->toPlainText().contains(u"Místa: "_qs));
    EXPECT_EQ(info->windowTitle(), PhraseText(1027));
}

TEST_F(InfoWindows, EnglishNewsWithoutItsOwnFileIsEmptyEvenWithTheCzechOne)
{
    Write(u"cv4new.rtf"_qs, "{\\rtf1 ceske novinky}");
    setting(u"jazyk"_qs, u"2"_qs);
    startWithWindows();
    ASSERT_TRUE(ShowNewsWindow);
    EXPECT_TRUE(window->ButtNovinky->isVisible());
    window->ButtNovinky->click();
    ASSERT_TRUE(news->isVisible());
    EXPECT_EQ(news->windowTitle(), u"News"_qs);
    EXPECT_EQ(news->Button1->text(), u"Close"_qs);
    EXPECT_TRUE(news->RichEdit1->toPlainText().isEmpty());
    EXPECT_EQ(news->RichEdit1->document()->defaultFont().pointSizeF(), 14);
}

TEST_F(InfoWindows, NewsIsShownOnceAndKeptWhenItsFileGoes)
{
    Write(u"cv4new.rtf"_qs, "{\\rtf1 {\\b Novinky} verze 4.1}");
    startWithWindows();
    window->ButtNovinky->click();
    ASSERT_TRUE(news->isVisible());
    EXPECT_EQ(news->RichEdit1->toPlainText(), u"Novinky verze 4.1"_qs);
    // A second click while it is open does not show it again.
    Write(u"cv4new.rtf"_qs, "{\\rtf1 changed}");
    window->ButtNovinky->click();
    EXPECT_EQ(news->RichEdit1->toPlainText(), u"Novinky verze 4.1"_qs);
    // Closed by its button; the file gone, the next showing keeps the text.
    news->Button1->click();
    EXPECT_FALSE(news->isVisible());
    ASSERT_TRUE(QFile::remove(u"cv4new.rtf"_qs));
    window->ButtNovinky->click();
    EXPECT_TRUE(news->isVisible());
    EXPECT_EQ(news->RichEdit1->toPlainText(), u"Novinky verze 4.1"_qs);

    // Without the window there is nothing to show.
    delete news;
    news = nullptr;
    EXPECT_FALSE(ShowNewsWindow);
}

TEST_F(InfoWindows, ButtonsAndLinksByKeyboard)
{
    QList<QUrl> opened;
    shell::SetOpenRecorder([&](const QUrl& url) {
        opened.append(url);
        return true;
    });
    Write(u"rady.rtf"_qs, "{\\rtf1 tips}");
    startWithWindows();
    EXPECT_FALSE(IsUnbuilt(window->ButtInfoText));
    EXPECT_FALSE(IsUnbuilt(window->ButtRady));
    EXPECT_TRUE(window->ButtInfoText->isEnabled());

    window->ButtInfoText->setFocus();
    QTest::keyClick(window->ButtInfoText, Qt::Key_Space);
    ASSERT_TRUE(info->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(info, kHangMs));
    // The web link is the first the Tab key reaches, the mail link the next.
    info->RichEdit1->setFocus();
    for (int i = 0; i < 2; ++i) {
        QTest::keyClick(info->RichEdit1, Qt::Key_Tab);
        QTest::keyClick(info->RichEdit1, Qt::Key_Return);
    }
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0], QUrl(net::Services().makerWebUrl));
    EXPECT_EQ(opened[1].scheme(), u"mailto"_qs);
    EXPECT_EQ(opened[1].path(), net::Services().makerMail);

    // Past the last of the six links Tab leaves the text for the close button.
    for (int i = 0; i < 6 && !info->Button1->hasFocus(); ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(info->Button1->hasFocus()) << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
    QTest::keyClick(info->Button1, Qt::Key_Space);
    EXPECT_FALSE(info->isVisible());

    window->ButtRady->setFocus();
    QTest::keyClick(window->ButtRady, Qt::Key_Space);
    EXPECT_TRUE(info->isVisible());
    EXPECT_EQ(info->RichEdit1->toPlainText(), u"tips"_qs);
    info->close();

    window->ButtNovinky->setFocus();
    QTest::keyClick(window->ButtNovinky, Qt::Key_Space);
    EXPECT_TRUE(news->isVisible());
    news->Button1->setFocus();
    QTest::keyClick(news->Button1, Qt::Key_Space);
    EXPECT_FALSE(news->isVisible());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(InfoWindows, BothWindowsStayOnTop)
{
    startWithWindows();
    EXPECT_TRUE(news->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(info->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(news->isWindow());
    EXPECT_TRUE(info->isWindow());
}

// Pictures of the news, about and tips windows in the three languages, for a
// look by eye, written only when CAELIVO_SCREENSHOTS names a folder.
TEST_F(InfoWindows, Screenshots)
{
    const QString folder = qEnvironmentVariable("CAELIVO_SCREENSHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "CAELIVO_SCREENSHOTS not set";
    for (const char* tips : {"rady.rtf", "radyEN.rtf"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(CAELIVO_BUILT_DATA "/") + QLatin1String(tips), QLatin1String(tips)));
    const QByteArray newsFile =
        "{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0\\fcharset238 Arial;}}{\\colortbl ;\\red0\\green0\\blue255;}"
        "\\pard\\qc\\b\\fs32 Caelivo 4.1\\b0\\fs28\\par\\pard\\par "
        "Nov\\'e9 okno s obr\\'e1zkem dne a hled\\'e1n\\'ed narozenin. V\\'edce na "
        "{\\field{\\*\\fldinst{HYPERLINK \"https://www.caelivo.invalid/\" }}{\\fldrslt{\\ul\\cf1 webu}}}.\\par}";
    Write(u"cv4new.rtf"_qs, newsFile);
    Write(u"cv4newEN.rtf"_qs, newsFile);
    startWithWindows();
    for (int language = 0; language < 3; ++language) {
        switchLanguage(language);
        const QString suffix = u'_' + QStringList{u"cz"_qs, u"sk"_qs, u"en"_qs}[language] + u".png"_qs;
        window->ButtInfoText->click();
        QCoreApplication::processEvents();
        EXPECT_TRUE(info->grab().save(folder + u"/about"_qs + suffix));
        window->ButtRady->click();
        QCoreApplication::processEvents();
        EXPECT_TRUE(info->grab().save(folder + u"/tips"_qs + suffix));
        info->close();
        window->ButtNovinky->click();
        QCoreApplication::processEvents();
        EXPECT_TRUE(news->grab().save(folder + u"/news"_qs + suffix));
        news->close();
    }
}

// ---- the extra menu's birthday finder and picture of the day ---------------------

class ExtraMenuWindows : public caelivo::testing::MainWindowFixture {
protected:
    void TearDown() override
    {
        MainWindowFixture::TearDown();
        net::SetServices(net::ServiceConfig{});
    }

    // Pops the extra menu up by keyboard and moves to the item by the arrow
    // keys; false when the item cannot be reached (disabled).
    bool chooseByKeyboard(QAction* item)
    {
        window->Button7->setFocus();
        QTest::keyClick(window->Button7, Qt::Key_Space);
        QMenu* menu = window->PopupMenuExtra;
        if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, kHangMs)) return false;
        for (int i = 0; i < 10 && menu->activeAction() != item; ++i) QTest::keyClick(menu, Qt::Key_Down);
        if (menu->activeAction() != item) {
            menu->hide();
            return false;
        }
        QTest::keyClick(menu, Qt::Key_Return);
        return true;
    }
};

TEST_F(ExtraMenuWindows, BirthdayFinderIsShownUnlessVisible)
{
    start();
    new TFrmNarozky(window);
    ASSERT_TRUE(chooseByKeyboard(window->MenuItem12));
    ASSERT_TRUE(FrmNarozky->isVisible());
    // Visible: the command leaves it where the user put it.
    FrmNarozky->move(300, 200);
    const QPoint where = FrmNarozky->pos();
    window->MenuItem12->trigger();
    EXPECT_TRUE(FrmNarozky->isVisible());
    EXPECT_EQ(FrmNarozky->pos(), where);
    EXPECT_TRUE(messages.isEmpty());
    FrmNarozky->close();
}

TEST_F(ExtraMenuWindows, PictureOfTheDayOnlyWhenItsHostAnswers)
{
    start();  // the fixture's services refuse every connection
    ASSERT_TRUE(chooseByKeyboard(window->MenuItem13));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], PhraseText(1508) + u'\n' + PhraseText(1509));
    EXPECT_FALSE(PhraseText(1508).isEmpty());
    EXPECT_FALSE(PhraseText(1509).isEmpty());
    EXPECT_FALSE(FrmNasa);
}

}  // namespace
}  // namespace caelivo
