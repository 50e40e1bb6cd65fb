/*
 * Holds the wording of the test ads in a table of languages, and finds the row for a named
 * language or for the device's own. The rows are string views over literals, built at compile
 * time, so a lookup copies no text and the reference it gives stays valid for the whole run. The
 * texts of a row stand in the order of the struct's members: headline, badge, the hint during the
 * countdown, the hint after it, and the hint for an ad without a reward. Two of them swapped would
 * still compile, as they are of one type.
 */
#include "desktop/plugins/overlays/test_ad_texts.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/platform/device.h"

namespace desktop {
namespace {

using Entry = std::pair<std::string_view, TestAdTexts>;

// clang-format off
constexpr std::array Texts{
    Entry{"Arabic", {"إعلانك هنا", "تجريبي", "شاهد حتى النهاية لتحصل على مكافأتك", "أغلق الإعلان لتحصل على مكافأتك", "تستمر اللعبة عندما تغلقه"}},
    Entry{"ChineseSimplified", {"您的广告位", "测试", "看完即可获得奖励", "关闭广告，领取奖励", "关闭后，游戏继续"}},
    Entry{"ChineseTraditional", {"您的廣告位", "測試", "看完即可獲得獎勵", "關閉廣告，領取獎勵", "關閉後，遊戲繼續"}},
    Entry{"Danish", {"Din annonce her", "Test", "Se til slutningen for at få din belønning", "Luk annoncen for at få din belønning", "Spillet fortsætter, når du lukker den"}},
    Entry{"Dutch", {"Jouw advertentie hier", "Test", "Kijk tot het einde voor je beloning", "Sluit de advertentie voor je beloning", "Het spel gaat verder als je hem sluit"}},
    Entry{"English", {}},
    Entry{"Finnish", {"Mainoksesi tähän", "Testi", "Katso loppuun saadaksesi palkintosi", "Sulje mainos saadaksesi palkintosi", "Peli jatkuu, kun suljet sen"}},
    Entry{"French", {"Votre pub ici", "Test", "Regardez jusqu'au bout pour votre récompense", "Fermez la pub pour obtenir votre récompense", "Le jeu reprend quand vous la fermez"}},
    Entry{"German", {"Deine Werbung hier", "Test", "Schau bis zum Ende für deine Belohnung", "Schließe die Werbung für deine Belohnung", "Das Spiel geht weiter, wenn du sie schließt"}},
    Entry{"Hindi", {"आपका विज्ञापन यहाँ", "परीक्षण", "इनाम के लिए अंत तक देखें", "इनाम पाने के लिए विज्ञापन बंद करें", "बंद करने पर खेल जारी रहेगा"}},
    Entry{"Indonesian", {"Iklan Anda di sini", "Uji", "Tonton sampai habis untuk hadiah Anda", "Tutup iklan untuk mendapat hadiah Anda", "Permainan berlanjut saat Anda menutupnya"}},
    Entry{"Italian", {"La tua pubblicità qui", "Prova", "Guarda fino alla fine per la ricompensa", "Chiudi l'annuncio per la ricompensa", "Il gioco riprende quando lo chiudi"}},
    Entry{"Japanese", {"ここにあなたの広告", "テスト", "最後まで見て、報酬をもらおう", "広告を閉じて、報酬を受け取ろう", "閉じると、ゲームに戻ります"}},
    Entry{"Korean", {"여기에 광고가 나옵니다", "테스트", "끝까지 보면 보상을 받아요", "광고를 닫고 보상을 받으세요", "닫으면 게임이 계속됩니다"}},
    Entry{"Malay", {"Iklan anda di sini", "Ujian", "Tonton hingga habis untuk ganjaran anda", "Tutup iklan untuk mendapat ganjaran", "Permainan bersambung apabila anda menutupnya"}},
    Entry{"Norwegian", {"Din annonse her", "Test", "Se til slutten for å få belønningen", "Lukk annonsen for å få belønningen", "Spillet fortsetter når du lukker den"}},
    Entry{"Polish", {"Twoja reklama tutaj", "Test", "Obejrzyj do końca, by dostać nagrodę", "Zamknij reklamę, by odebrać nagrodę", "Gra toczy się dalej po jej zamknięciu"}},
    Entry{"Portuguese", {"Seu anúncio aqui", "Teste", "Assista até o fim para ganhar a recompensa", "Feche o anúncio para ganhar a recompensa", "O jogo continua quando você o fechar"}},
    Entry{"Russian", {"Здесь ваша реклама", "Тест", "Досмотрите до конца, чтобы получить награду", "Закройте рекламу, чтобы получить награду", "Игра продолжится, когда вы её закроете"}},
    Entry{"Spanish", {"Tu anuncio aquí", "Prueba", "Míralo hasta el final para tu recompensa", "Cierra el anuncio para tu recompensa", "El juego sigue cuando lo cierres"}},
    Entry{"Swedish", {"Din annons här", "Test", "Titta till slutet för din belöning", "Stäng annonsen för att få din belöning", "Spelet fortsätter när du stänger den"}},
    Entry{"Thai", {"โฆษณาของคุณที่นี่", "ทดสอบ", "ดูจนจบ เพื่อรับรางวัล", "ปิดโฆษณา เพื่อรับรางวัล", "เกมจะเล่นต่อ เมื่อคุณปิด"}},
    Entry{"Turkish", {"Reklamınız burada", "Test", "Ödülün için sonuna kadar izle", "Ödülünü almak için reklamı kapat", "Kapattığında oyun devam eder"}},
    Entry{"Vietnamese", {"Quảng cáo của bạn ở đây", "Thử", "Xem đến hết để nhận thưởng", "Đóng quảng cáo để nhận thưởng", "Trò chơi tiếp tục khi bạn đóng nó"}},
};
// clang-format on

}  // namespace

// The whole name has to match, case included: "German" finds its row, while "german" or "de" gets
// the English texts.
const TestAdTexts& TestAdTexts::In(std::string_view language) {
  // A linear search over the first member of the pairs, so the rows need no sorting for it; of two
  // rows with the same name, the upper one would win.
  const auto found = std::ranges::find(Texts, language, &Entry::first);
  // The default member values are the English texts, as they are for the empty braces in the
  // table's English row. It is static because a reference to it may be returned, which would
  // dangle if it were an ordinary local.
  static constexpr TestAdTexts English;
  return found == Texts.end() ? English : found->second;
}

// Asks the device at every call and keeps nothing between calls. The device has to give its
// language as a name of the kind used in the table, such as "French", for a row to be found.
const TestAdTexts& TestAdTexts::OfThisDevice() { return In(engine::Device::Current().language); }

}  // namespace desktop
