#pragma once
// Loads every configuration bundle: first the bundle index "AssetBundleInfo", then, by ascending id
// from 0 to the index's last id, the bundle each index row names. Nothing in the game starts it.

class GameLoadCtrl {
  public:
    void Start();
    // True once the index failed to load or every indexed bundle was tried.
    bool Finsh() const { return finsh_; }

  private:
    bool finsh_ = false;
};
