#include "online/purchases.h"

#include <sodium.h>

#include <algorithm>

#include "engine/core/json.h"
#include "engine/core/stored_settings.h"

namespace online {
namespace {

constexpr char kLedgerKey[] = "sandboxPurchases";

// The product of each transaction that is paid and not completed.
using Ledger = std::map<std::string, std::string>;

std::vector<Purchases::Product> catalogue;
std::optional<std::string> askedProduct;

Ledger LoadLedger() {
  return engine::FromJson<Ledger>(engine::StoredSettings::GetString(kLedgerKey)).value_or(Ledger());
}

void SetLedger(const Ledger& ledger) {
  engine::StoredSettings::SetString(kLedgerKey, engine::ToJson(ledger));
}

const Purchases::Product* FindProduct(const std::string& id) {
  const auto found = std::ranges::find(catalogue, id, &Purchases::Product::id);
  return found == catalogue.end() ? nullptr : &*found;
}

std::string NewTransactionId() {
  unsigned char bits[8];
  char hex[2 * sizeof bits + 1];
  randombytes_buf(bits, sizeof bits);
  return sodium_bin2hex(hex, sizeof hex, bits, sizeof bits);
}

}  // namespace

void Purchases::Initialise(std::vector<Product> products) {
  catalogue = std::move(products);
  for (const auto& [id, productId] : LoadLedger()) onPurchased({id, productId});
}

bool Purchases::IsAvailable(const std::string& productId) { return FindProduct(productId); }

void Purchases::Begin(const std::string& productId) {
  const Product* product = FindProduct(productId);
  if (!product || askedProduct || !PurchaseSandbox::onPurchaseAsked.HasHandlers()) return;
  askedProduct = productId;
  PurchaseSandbox::onPurchaseAsked(*product);
}

void Purchases::Complete(const std::string& transactionId) {
  Ledger ledger = LoadLedger();
  // Should it be lost, the game is told again and finds the purchase granted already.
  if (ledger.erase(transactionId)) SetLedger(ledger);
}

engine::Pending<bool> PurchaseSandbox::Confirm() {
  const auto productId = std::exchange(askedProduct, std::nullopt);
  if (!productId || sodium_init() < 0) {
    engine::Pending<bool> none;
    none.Fulfil(false);
    return none;
  }
  const Purchases::Transaction paid{NewTransactionId(), *productId};
  Ledger ledger = LoadLedger();
  ledger[paid.id] = paid.productId;
  SetLedger(ledger);
  // Delivered once the ledger is on the disk, so that what the game has seen comes back at every launch
  // until it is completed.
  return engine::StoredSettings::SaveNow().Then([paid](bool) {
    Purchases::onPurchased(paid);
    return true;
  });
}

void PurchaseSandbox::Cancel() { askedProduct.reset(); }

}  // namespace online
