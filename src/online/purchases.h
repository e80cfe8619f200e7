#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/pending.h"

namespace online {

// Consumable products, sold for money.
struct Purchases {
  struct Product {
    std::string id, title, price;
  };
  struct Transaction {
    std::string id;  // unique across devices
    std::string productId;
  };

  // A paid purchase. It is delivered again by each Initialise, across restarts, until it is completed.
  static inline engine::Event<const Transaction&> onPurchased;

  static void Initialise(std::vector<Product> products);
  static bool IsAvailable(const std::string& productId);
  // A purchase that is cancelled or fails is not reported.
  static void Begin(const std::string& productId);
  static void Complete(const std::string& transactionId);
};

// Stands in for a shop, and charges nothing.
struct PurchaseSandbox {
  // Asks for the dialog, which ends with Confirm or Cancel.
  static inline engine::Event<const Purchases::Product&> onPurchaseAsked;

  // True once the purchase is delivered, which waits for the disk; false when nothing was asked.
  static engine::Pending<bool> Confirm();
  static void Cancel();
};

}  // namespace online
