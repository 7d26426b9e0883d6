/*
 * Tests the weighted draw among promotion entries, the buttons that show and open a promotion, and
 * the carousel of promotion panels. The button tests write a remote configuration, restart, let
 * time pass for the fetch and the picture, and then press the button. The link it opens is counted
 * in the log and must belong to the same promotion as the picture. The carousel tests need no
 * services and only compare the names of the panels left in view.
 */
#include <map>

#include "engine/input/input.h"
#include "platform/images/image_downloader.h"
#include "services/promo/anuncio_remote.h"
#include "services/promo/ctrl_panel_anuncios.h"
#include "services/promo/promotion_buttons.h"
#include "services/services_test.h"

namespace merivalo {
namespace {

const Sprite kDefaultPicture = "icons/home";
const Sprite kRemotePicture = "icons/star";
constexpr char kDefaultLink[] = "https://example.org/default";

// Knows one address, "good".
struct FakeDownloader : ImageDownloader {
  void Load(const std::string& url, Callback<Sprite> on_done) override {
    ++requests;
    // The answer is posted and not given inside the call, so a button has to show something before
    // its picture arrives. An address other than "good" answers with an empty sprite, which stands
    // for a failed load.
    Engine::Current().MainThread().Post(
        [=] { on_done(url == "good" ? kRemotePicture : Sprite()); });
  }

  int requests = 0;
};

class PromotionTest : public ServicesTest {
 protected:
  void NewRun(const std::string& remote_json) {
    Restart();
    // A new downloader for each run starts its request count at zero again.
    downloader = &Provide<ImageDownloader, FakeDownloader>();
    StartRemote(remote_json, {kDefaultPicture, kDefaultLink});
  }

  // Whether the button both shows and opens the remote promotion, or else both defaults.
  void ExpectShown(bool remote, const Image& image, const std::function<void()>& press) {
    const std::string link = remote ? "https://example.org/remote" : kDefaultLink;
    // The same link can be opened more than once in a test, so the press is judged by the increase
    // and not by the total.
    const int opened = Opened(link);
    press();
    EXPECT_EQ(Opened(link), opened + 1);
    EXPECT_EQ(image.sprite, remote ? kRemotePicture : kDefaultPicture);
  }

  FakeDownloader* downloader = nullptr;
};

TEST_F(PromotionTest, EntriesAreDrawnInProportionToTheirWeights) {
  Rng random(7);
  std::map<int, int> drawn;
  for (int i = 0; i < 2000; ++i)
    ++drawn[*PickAnuncio({{.prob = 1}, {.prob = 0}, {.prob = 3}}, random)];
  // Weight 1 of a total of 4 should give a quarter of 2000 draws, which is 500. The standard
  // deviation is about 19, so a margin of 80 is wide, and the fixed seed makes the result
  // repeatable.
  EXPECT_NEAR(drawn[0], 500, 80);
  // The first and third entries account for all draws, so the entry of weight 0 was never drawn.
  EXPECT_EQ(drawn[0] + drawn[2], 2000);
  // These weights add up to 4,000,000,000, more than a 32-bit signed int can hold, so the total
  // needs a wider type.
  EXPECT_TRUE(PickAnuncio({{.prob = 2'000'000'000}, {.prob = 2'000'000'000}}, random));
}

TEST_F(PromotionTest, TheListsButtonLeavesItsDefaultsOnlyForAnEntryWhosePictureLoaded) {
  const auto entry = [](std::string_view image, std::string_view weight) {
    // The weight goes in without quotes, so that a case can also pass a JSON string in place of a
    // number.
    return fmt::format(R"([{{"link": "https://example.org/remote", "img": "{}", "prob": {}}}])",
                       image, weight);
  };
  const std::pair<std::string, bool> cases[] = {{entry("good", "1"), true},
                                                {entry("broken", "1"), false},
                                                {entry("good", "0"), false},
                                                {entry("good", "-4"), false},
                                                {entry("good", "\"1\""), false},
                                                {"[]", false},
                                                {"\"\"", false},
                                                {"\"{oops\"", false},
                                                {"[3]", false}};
  for (const auto& [list, remote] : cases) {
    SCOPED_TRACE(list);
    NewRun(R"({"json_android": )" + list + "}");
    auto& image = Root().Add<Image>();
    auto& button =
        Root().Add<Ctrl_BotonAnuncioRemote>(image, Promotion{kDefaultPicture, kDefaultLink});
    Run(2);
    ExpectShown(remote, image, [&] { button.ClickBoton(); });
  }
}

TEST_F(PromotionTest, TheManagersButtonsTakeTheRemotePromotionOnceItHasLoaded) {
  // The element type is std::string so that the comparisons below compare text and not pointers.
  for (const std::string address : {"good", "broken", "DEFAULT"}) {
    SCOPED_TRACE(address);
    NewRun(fmt::format(R"({{"cross_promo_img_android": "{}",
                            "cross_promo_url_android": "https://example.org/remote"}})",
                       address));
    auto& listening_image = Root().Add<Image>();
    auto& listening = Root().Add<RemoteButton>(listening_image);
    auto& polling_image = Root().Add<Image>();
    auto& polling = Root().Add<Ctrl_BotonRemoteConfigMoreGames>(polling_image);
    Run(5);
    // Both buttons share one load of the picture, and the address "DEFAULT" asks for none.
    EXPECT_EQ(downloader->requests, address == "DEFAULT" ? 0 : 1);

    ExpectShown(address == "good", listening_image, [&] { listening.PressButton(); });
    // The polling button still shows its defaults although the picture has loaded; it takes the
    // remote promotion when it is next enabled.
    ExpectShown(false, polling_image, [&] { polling.OpenRemoteConfig(); });
    polling.SetEnabled(false);
    polling.SetEnabled(true);
    ExpectShown(address == "good", polling_image, [&] { polling.OpenRemoteConfig(); });
  }
}

class CarouselTest : public EngineTest {
 protected:
  Ctrl_PanelAnuncios& Carousel(std::string_view names) {
    Object& strip = Root().Child("Strip").Stretch();
    // Only the first panel starts active. With no names the loop body never runs, so names[0] is
    // not read.
    for (const char name : names) strip.Child({name}).SetActive(name == names[0]);
    return strip.Add<Ctrl_PanelAnuncios>(strip.Children());
  }

  // The panels in full view, once all has settled.
  std::string Shown() {
    Run(0.5f);
    std::string names;
    for (const Object* panel : Root().Find("Strip")->Children()) {
      // A panel that is active at another scale than 1 adds a question mark, so an unfinished flip
      // or a leftover panel fails the comparison.
      if (panel->Active()) names += panel->scale.x == 1 ? panel->name : "?";
    }
    return names;
  }
};

TEST_F(CarouselTest, ADragFlipsOnceWhenItHasGoneFarEnough) {
  Carousel("ABC");
  Input::PointerDown({20, 500});
  const std::pair<float, const char*> steps[] = {{150, "A"}, {200, "B"}, {500, "B"}};
  for (const auto& [pixels, shown] : steps) {
    // The distances count from the press at 20, not from the last move. The flip comes between 150
    // and 200 pixels, and going on to 500 without a release causes no second one.
    Input::PointerMove({20 + pixels, 500});
    EXPECT_EQ(Shown(), shown) << pixels;
  }
}

TEST_F(CarouselTest, ItWrapsAroundAndQuickFlipsLeaveOnePanel) {
  Ctrl_PanelAnuncios& carousel = Carousel("ABC");
  carousel.CambiarAnuncioClick(-1);
  EXPECT_EQ(Shown(), "C");
  // From C these clicks lead to A, C, A and B. Only four frames pass between them, yet each must
  // count.
  for (const int direction : {1, -1, 1, 1}) {
    carousel.CambiarAnuncioClick(direction);
    Step(4);
  }
  EXPECT_EQ(Shown(), "B");
}

TEST_F(CarouselTest, AnEmptyOneIgnoresItsArrows) {
  Carousel("").CambiarAnuncioClick(1);
  EXPECT_EQ(Shown(), "");
}

}  // namespace
}  // namespace merivalo
