#pragma once

#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/base/Controllers.h"

namespace rollcall {

class PopUpContainer;
class PopUpView;

// Hands out pop-ups by their exact type, and takes each back when its animation is over.
class PopUpsController : public CoreController {
public:
    void Inject(engine::Injector& in) override;
    void Construct() override;

    // An active pop-up, or null if the settings list no template of exactly that type.
    template <class T>
    T* Spawn() {
        return static_cast<T*>(Spawn(typeid(T)));
    }
    void Despawn(PopUpView* popUpView);

    PopUpContainer* container = nullptr;

private:
    struct Kind {
        const PopUpView* original = nullptr;
        std::vector<PopUpView*> idle;
    };

    PopUpView* Spawn(std::type_index type);

    std::unordered_map<std::type_index, Kind> _kinds;
};

}  // namespace rollcall
