#include "online/purchases.h"

#include <gmock/gmock.h>

#include <future>

#include "engine/core/files.h"
#include "engine/world_test.h"
#include "support/scratch_directory.h"

namespace online {
namespace {

using engine::StoredSettings;

class Ledger : public engine::WorldTest {
 protected:
  Ledger() {
    StoredSettings::Open(file);
    Purchases::Initialise({{"gold-100", "100 Gold", "$1"}});
    PurchaseSandbox::onPurchaseAsked.Add(&listener, [](const Purchases::Product&) {});
  }
  ~Ledger() override {
    engine::FileWriter::Finish();
    engine::onFileReplaced = nullptr;
    StoredSettings::Open({});
  }

  const support::ScratchDirectory folder;
  const std::filesystem::path file = folder.Path() / "settings.json";
  engine::Referable listener;
};

// The writer is held once the file is replaced, before it reports so: the frame must go on meanwhile.
TEST_F(Ledger, AConfirmedPurchaseIsDeliveredOnlyOnceOnTheDiskAndNothingWaitsForIt) {
  std::promise<void> release;
  const std::shared_future<void> released = release.get_future().share();
  engine::onFileReplaced = [released](const std::filesystem::path&) {
    released.wait_for(std::chrono::seconds(20));  // a bound, so that a caller that waits fails in the end
  };
  const auto isOnDisk = [&](const std::string& text) {
    return engine::ReadFile(file).value_or("").find(text) != std::string::npos;
  };
  std::vector<std::string> delivered;
  bool wasOnDisk = false;
  Purchases::onPurchased.Add(&listener, [&](const Purchases::Transaction& paid) {
    delivered.push_back(paid.id);
    wasOnDisk = isOnDisk(paid.id);
  });

  Purchases::Begin("gold-100");
  PurchaseSandbox::Confirm();
  Frames(3);
  EXPECT_THAT(delivered, testing::IsEmpty());
  release.set_value();
  ASSERT_TRUE(RunUntil([&] { return !delivered.empty(); }));
  EXPECT_EQ(delivered.size(), 1u);
  EXPECT_TRUE(wasOnDisk);

  // A completion reaches the disk in the background.
  Purchases::Complete(delivered.front());
  EXPECT_TRUE(RunUntil([&] { return !isOnDisk(delivered.front()); }));
}

}  // namespace
}  // namespace online
