#include "gui/Button/UlvoButtons.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "lib/Language/UlvoLanguage.h"
#include "lib/Text/TextKeyTable.h"
#include "lib/Text/TextLookup.h"

#include <QApplication>
#include <QtTest>
#include <memory>

// The translation files of this test hold three texts in English and German only.
static const int kOkId = 3436;
static const int kCancelId = 3379;

class TestLanguage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void loadedCodes_data();
    void loadedCodes();
    void serverCodes_data();
    void serverCodes();
    void localeNames_data();
    void localeNames();
    void webLocales_data();
    void webLocales();
    void languageNameIds_data();
    void languageNameIds();
    void missingFileFallsBackToSystem();
    void uiFontFamily();
    void retranslateAfterSwitch();
    void retranslateComboItems();
};

void TestLanguage::initTestCase()
{
    Q_INIT_RESOURCE(language_fixtures);
    InitTextKeyTable();
    QVERIFY(HasTranslationFile(QStringLiteral("deu")));
    QVERIFY(!HasTranslationFile(QStringLiteral("jpn")));
}

void TestLanguage::loadedCodes_data()
{
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QString>("loaded");
    QTest::newRow("def loads english") << "def"
                                       << "enu";
    QTest::newRow("ger alias loads deu") << "ger"
                                         << "deu";
    QTest::newRow("canonical deu") << "deu"
                                   << "deu";
    QTest::newRow("unknown loads english") << "xyz"
                                           << "enu";
    QTest::newRow("empty loads english") << ""
                                         << "enu";
    QTest::newRow("case sensitive") << "DEU"
                                    << "enu";
}

void TestLanguage::loadedCodes()
{
    QFETCH(QString, requested);
    QFETCH(QString, loaded);
    LanguageTranslator translator(requested);
    QCOMPARE(translator.GetLoadedLanguage(), loaded);
    QCOMPARE(GetEffectiveLanguage(&translator), loaded);
    QVERIFY(!translator.isEmpty());
}

void TestLanguage::serverCodes_data()
{
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QString>("server");
    QTest::newRow("ger back to ger") << "ger"
                                     << "ger";
    QTest::newRow("english unchanged") << "enu"
                                       << "enu";
}

void TestLanguage::serverCodes()
{
    QFETCH(QString, requested);
    QFETCH(QString, server);
    LanguageTranslator translator(requested);
    QCOMPARE(GetServerLanguageCode(&translator), server);
    QCOMPARE(NormalizeLanguageCode(QStringLiteral("fre")), QStringLiteral("fra"));
    QCOMPARE(NormalizeLanguageCode(QStringLiteral("spn")), QStringLiteral("esn"));
    QCOMPARE(NormalizeLanguageCode(QStringLiteral("ita")), QStringLiteral("ita"));
}

void TestLanguage::localeNames_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("code");
    QTest::newRow("pt_BR") << "pt_BR"
                           << "ptb";
    QTest::newRow("pt_PT") << "pt_PT"
                           << "ptg";
    QTest::newRow("pt alone") << "pt"
                              << "ptg";
    QTest::newRow("zh_HK") << "zh_HK"
                           << "cht";
    QTest::newRow("zh_TW") << "zh_TW"
                           << "cht";
    QTest::newRow("zh_CN") << "zh_CN"
                           << "chs";
    QTest::newRow("nb_NO") << "nb_NO"
                           << "nor";
    QTest::newRow("de_AT") << "de_AT"
                           << "deu";
    QTest::newRow("th_TH not in table") << "th_TH"
                                        << "enu";
    QTest::newRow("C locale") << "C"
                              << "enu";
}

void TestLanguage::localeNames()
{
    QFETCH(QString, locale);
    QFETCH(QString, code);
    QCOMPARE(LanguageCodeForLocaleName(locale), code);
}

void TestLanguage::webLocales_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("web");
    QTest::newRow("deu") << "deu"
                         << "de-de";
    QTest::newRow("dan") << "dan"
                         << "da-dk";
    QTest::newRow("ptb none") << "ptb"
                              << "en-global";
    QTest::newRow("nor none") << "nor"
                              << "en-global";
    QTest::newRow("ptg none") << "ptg"
                              << "en-global";
    QTest::newRow("trk none") << "trk"
                              << "en-global";
    QTest::newRow("def none") << "def"
                              << "en-global";
}

void TestLanguage::webLocales()
{
    QFETCH(QString, code);
    QFETCH(QString, web);
    QCOMPARE(WebLocaleForCode(code), web);
}

void TestLanguage::languageNameIds_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("id");
    QTest::newRow("esn") << "esn" << 3562;
    QTest::newRow("spn same as esn") << "spn" << 3562;
    QTest::newRow("ger same as deu") << "ger" << 3551;
    QTest::newRow("chs first") << "chs" << 3545;
    QTest::newRow("trk last") << "trk" << 3564;
    QTest::newRow("def none") << "def" << -1;
    QTest::newRow("unknown none") << "abc" << -1;
}

void TestLanguage::languageNameIds()
{
    QFETCH(QString, code);
    QFETCH(int, id);
    QCOMPARE(GetLanguageTextId(code), id);
    QCOMPARE(GetLanguageCodes().size(), 20);
}

void TestLanguage::missingFileFallsBackToSystem()
{
    // A loaded code whose file is gone turns into "def"; the system language follows.
    LanguageTranslator translator(QStringLiteral("jpn"));
    QCOMPARE(translator.GetLoadedLanguage(), QStringLiteral("def"));
    const QString effective = GetEffectiveLanguage(&translator);
    QVERIFY(!effective.isEmpty());
    QVERIFY(effective != QLatin1String("def"));
}

void TestLanguage::uiFontFamily()
{
    const QFont before = QApplication::font();
    const QFont font = GetUiFont();
    QCOMPARE(font.family(), QStringLiteral("Verdana"));
    QCOMPARE(font.pointSizeF(), before.pointSizeF());
}

void TestLanguage::retranslateAfterSwitch()
{
    auto english = std::make_unique<LanguageTranslator>(QStringLiteral("enu"));
    QCoreApplication::installTranslator(english.get());
    UlvoButtonBar bar(nullptr);
    auto* ok = new UlvoBlueButton(&bar);
    ok->SetStringId(kOkId);
    auto* cancel = new UlvoBlackButton(&bar);
    cancel->SetStringId(kCancelId);
    auto* plain = new UlvoButton(QStringLiteral("No id"), &bar);
    auto* nested = new UlvoButton(new QWidget(&bar));
    nested->SetStringId(kOkId);
    bar.Retranslate();
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QCOMPARE(cancel->text(), QStringLiteral("Cancel"));

    QCoreApplication::removeTranslator(english.get());
    auto german = std::make_unique<LanguageTranslator>(QStringLiteral("ger"));
    QCoreApplication::installTranslator(german.get());
    QCOMPARE(GetText(kOkId), QString::fromUtf8("Bestätigen"));
    bar.Retranslate();
    QCOMPARE(ok->text(), QString::fromUtf8("Bestätigen"));
    QCOMPARE(cancel->text(), QStringLiteral("Abbrechen"));
    QCOMPARE(plain->text(), QStringLiteral("No id"));
    // Two levels down under a plain widget nothing passes the request on.
    QVERIFY(nested->text().isEmpty());

    UlvoBottomBar bottom(nullptr);
    bottom.AddRight(BOTTOM_BAR_OK);
    QCOMPARE(bottom.GetButton(BOTTOM_BAR_OK)->text(), QString::fromUtf8("Bestätigen"));
    QCoreApplication::removeTranslator(german.get());
    QCoreApplication::installTranslator(english.get());
    bottom.RetranslateButtons();
    QCOMPARE(bottom.GetButton(BOTTOM_BAR_OK)->text(), QStringLiteral("OK"));
    QCoreApplication::removeTranslator(english.get());
}

void TestLanguage::retranslateComboItems()
{
    auto german = std::make_unique<LanguageTranslator>(QStringLiteral("deu"));
    UlvoComboBox combo(nullptr);
    combo.addItem(QStringLiteral("OK"), 1);
    combo.setItemData(0, kOkId, TextIdRole);
    combo.setItemData(0, kCancelId, ConditionTextIdRole);
    combo.addItem(QStringLiteral("fixed"), 2);
    QCoreApplication::installTranslator(german.get());
    combo.RetranslateItems();
    QCOMPARE(combo.itemText(0), QString::fromUtf8("Bestätigen"));
    QCOMPARE(combo.itemData(0, ConditionTextRole).toString(), QStringLiteral("Abbrechen"));
    QCOMPARE(combo.itemText(1), QStringLiteral("fixed"));
    combo.setCurrentIndex(0);
    QCOMPARE(combo.GetConditionValues(), QStringList{QStringLiteral("Abbrechen")});
    QCoreApplication::removeTranslator(german.get());
}

QTEST_MAIN(TestLanguage)
#include "TestLanguage.moc"
