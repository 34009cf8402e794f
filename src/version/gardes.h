// Small scope guards of the version check: a flag raised for the time of a call, and an action
// run on every way out of a scope, failures included.
#pragma once

#include <functional>
#include <utility>

namespace version {

class garde_drapeau {
 public:
  explicit garde_drapeau(bool& drapeau) : drapeau_(drapeau) { drapeau_ = true; }
  ~garde_drapeau() { drapeau_ = false; }
  garde_drapeau(const garde_drapeau&) = delete;
  garde_drapeau& operator=(const garde_drapeau&) = delete;

 private:
  bool& drapeau_;
};

class a_la_sortie {
 public:
  explicit a_la_sortie(std::function<void()> action) : action_(std::move(action)) {}
  ~a_la_sortie() {
    if (action_) action_();
  }
  a_la_sortie(const a_la_sortie&) = delete;
  a_la_sortie& operator=(const a_la_sortie&) = delete;

 private:
  std::function<void()> action_;
};

}  // namespace version
