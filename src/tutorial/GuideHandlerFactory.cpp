#include "tutorial/GuideHandlerFactory.h"

std::unique_ptr<BaseGuideHandler> GuideHandlerFactory::CreateHandler(GuideType type) {
    switch (type) {
        default:
            return nullptr;
    }
}
