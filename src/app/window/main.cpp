// kelvor: the game, in a window.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <future>
#include <map>
#include <random>

#include "app/app.h"
#include "app/command_line.h"
#include "drivers/local/local_services.h"
#include "drivers/net/curl_http_client.h"
#include "drivers/net/websocket/websocket_connector.h"
#include "drivers/sdl/message_box.h"
#include "drivers/sdl/sdl_audio.h"
#include "drivers/sdl/sdl_device.h"
#include "drivers/sdl/sdl_fonts.h"
#include "drivers/sdl/sdl_picture_codec.h"
#include "drivers/sdl/window.h"
#include "platform/engine/host/engine.h"
#include "platform/engine/time/clock.h"
#include "platform/storage/files.h"
#include "platform/storage/saved_files.h"
#include "platform/ui/stage.h"
#include "server/web/built_in_server.h"
#include "shell/ui/quit_save.h"

namespace kelvor {
namespace {

// One draw gives 32 bits, so two are joined. The first is widened before the shift, which would
// otherwise lose it.
std::uint64_t FreshSeed() {
  std::random_device entropy;
  return std::uint64_t{entropy()} << 32 | entropy();
}

// The offset from UTC is read once, here, in seconds east, such as 7200 for two hours. The clock
// function itself returns UTC.
void FollowSystemDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  Use<Clock>().FollowDate([] { return std::chrono::floor<Date::duration>(std::chrono::system_clock::now()); },
                          std::chrono::seconds(local.tm_gmtoff));
}

// The colon after "localhost" keeps out longer host names that merely begin with it.
bool IsLoopback(std::string_view server) {
  return server.starts_with("127.") || server.starts_with("localhost:") || server.starts_with("[::1]:");
}

// What the first frame shows. It is read while the graphics driver starts, which takes far longer.
std::map<std::string, Sprite> ReadSplashArt(const std::string& shareFolder) {
  std::map<std::string, Sprite> art;
  for (const std::string name : {"backgrounds/night", "logo"}) {
    // This runs on a thread of its own before any codec is provided, so it makes one itself. A
    // picture that does not decode is left out of the map.
    const std::string bytes = ReadFile(shareFolder + "/art/" + name + ".png").value_or("");
    if (Sprite picture = SdlPictureCodec().Decode(bytes)) art[name] = std::move(picture);
  }
  return art;
}

// Sets up the services, runs the window until it is done, then saves. Locals are destroyed in
// reverse order, so the engine goes first, then the built-in server, the window and, near the end,
// the folder lock.
int Play(const LaunchOptions& options) {
  Configuration configuration = options.configuration;
  const Application application = DescribeApplication(options.dataFolder, configuration);
  // Taken before anything here uses the data folder and held until the engine is gone.
  const FolderLock lock(options.dataFolder);
  const auto fonts = std::make_shared<SdlFonts>(application.shareFolder);
  auto splashArt = std::async(std::launch::async, ReadSplashArt, application.shareFolder);
  Window window("Kelvor", *fonts, application.shareFolder + "/art/app_icon.png");

  std::optional<server::BuiltInServer> builtIn;
  // The address is written back because the device and the room connector below read it from the
  // configuration.
  if (configuration.server.empty()) configuration.server = builtIn.emplace(FreshSeed()).Address().ToString();

  Engine engine(FreshSeed(), application);
  Use<SavedFiles>().WriteOnThread();
  FollowSystemDate();
  // Waits for the reading thread if it is not done. The art must be kept before StartApp, as the
  // first frame needs it.
  for (const auto& [name, picture] : splashArt.get()) KeepArt(name, picture);
  Registry::Current().Put<Fonts>(fonts);
  Provide<PictureCodec, SdlPictureCodec>();
  Provide<AudioOutput, SdlAudio>();
  Provide<Device, SdlDevice>(IsLoopback(configuration.server));
  Provide<HttpClient, CurlHttpClient>();
  // An address that does not parse throws here, before the app starts.
  Provide<rooms::RoomConnector, WebSocketConnector>(rooms::Address::Parse(configuration.server).value());
  ProvideLocalServices({Delivery::OwnThread, configuration.Resolve(configuration.remoteSettingsUrl),
                        configuration.Resolve(configuration.remoteConfigUrl),
                        configuration.Resolve(configuration.facesUrl)});

  StartApp(configuration);
  // The return type is spelled out so that the list is passed by reference; a plain lambda would
  // copy it every frame.
  window.Run(engine, []() -> const DrawList& { return Use<Stage>().Draw(); });
  // The pictures are taken while the scenes still stand.
  const DrawList last = Use<Stage>().Draw();
  const std::vector<DrawList> saving = SavingNotice::instance()->Pictures();
  // From here on the window shows just the pictures taken above.
  engine.Quit();
  const auto now = [] {
    // The steady clock does not jump when the system time is changed.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  };
  const auto lost = SaveAtQuit({
      .now = now,
      .frame =
          [&](bool noticed) {
            // Picks a picture by time: with 10 steps a second and 4 pictures, 2.35 seconds gives
            // step 23 and picture 3. `saving` must not be empty, since the remainder is taken even
            // when no notice shows.
            const auto step = static_cast<std::size_t>(now() * SavingNotice::kSteps) % saving.size();
            window.Hold(noticed ? saving[step] : last);
          },
      .tryAgain = AskToTryAgain,
  });
  if (lost) {
    // The writer may still be at the disk, and nothing is to wait for it now.
    std::fprintf(stderr, "kelvor: %s\n", lost->c_str());
    // _Exit need not flush the streams, so the message is pushed out first.
    std::fflush(stderr);
    // Skips all destructors, among them any that would join the writer's thread.
    std::_Exit(EXIT_FAILURE);
  }
  Use<SavedFiles>().CheckSaved();
  return 0;
}

}  // namespace
}  // namespace kelvor

int main(int argc, char** argv) {
  return kelvor::RunProgram(kelvor::Program::Game, argc, argv, kelvor::Play, kelvor::ShowFailureBox);
}
