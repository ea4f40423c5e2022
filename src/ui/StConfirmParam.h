#pragma once
// The page data of the confirmation dialog: language keys of its texts, its form and the handler
// of the answer. An empty key leaves that text as the previous dialog had it.

#include <functional>
#include <string>
#include <utility>

#include "ui/ConfirmType.h"
#include "ui/UIConfirmType.h"

struct StConfirmParam {
    using Callback = std::function<void(ConfirmType)>;

    static constexpr const char* kDefaultOK = "kq_yes";
    static constexpr const char* kDefaultCancel = "kq_no";

    StConfirmParam(std::string title, std::string content, std::string strOK, std::string strCancel,
                   Callback callback)
        : title(std::move(title)),
          content(std::move(content)),
          strOK(std::move(strOK)),
          strCancel(std::move(strCancel)),
          callback(std::move(callback)) {}
    StConfirmParam(std::string title, std::string content, Callback callback)
        : StConfirmParam(std::move(title), std::move(content), kDefaultOK, kDefaultCancel,
                         std::move(callback)) {}
    StConfirmParam(std::string title, std::string content, UIConfirmType uiConfirm, Callback callback)
        : StConfirmParam(std::move(title), std::move(content), kDefaultOK, kDefaultCancel,
                         std::move(callback)) {
        UiConfirm = uiConfirm;
    }

    std::string title;
    std::string content;
    std::string strOK;
    std::string strCancel;
    UIConfirmType UiConfirm = UIConfirmType::ConfirmCancel;
    Callback callback;
};
