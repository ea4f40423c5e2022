#pragma once
// The page classes the page manager can create by name.

class UIManager;

void RegisterPageClasses(UIManager& manager);
