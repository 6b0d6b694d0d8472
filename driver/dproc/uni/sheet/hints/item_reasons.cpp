/*
 * Keeps a singly linked list behind one file-wide head. A lookup that misses puts a zeroed node in
 * front, so each pair has one node at most. Node pointers handed out stay valid until the list is
 * freed.
 */
#include "dproc/uni/sheet/hints/item_reasons.h"

#include <new>

namespace {

ITEMREASON* g_head = nullptr;

}  // namespace

ITEMREASON* FindItemReason(int controlId, int value) {
  for (ITEMREASON* node = g_head; node != nullptr; node = node->next) {
    if (node->controlId == controlId && node->value == value) {
      return node;
    }
  }
  return nullptr;
}

ITEMREASON* GetItemReason(int controlId, int value) {
  if (ITEMREASON* node = FindItemReason(controlId, value)) {
    return node;
  }
  auto* node = new (std::nothrow) ITEMREASON{};
  if (node == nullptr) {
    return nullptr;
  }
  node->controlId = controlId;
  node->value = value;
  node->text = node->buffer;
  node->next = g_head;
  g_head = node;
  return node;
}

void FreeItemReasons() {
  while (g_head != nullptr) {
    // The link is read first, as it goes with the node.
    ITEMREASON* next = g_head->next;
    delete g_head;
    g_head = next;
  }
}

ITEMREASON* FirstItemReason() { return g_head; }
