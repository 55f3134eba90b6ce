/*
 * Supplies a presenter with up to three parts, picked by the number of template arguments. Each
 * Inject first runs the base chain, which fills the hub and the level facade, and then asks for
 * its own parts. The general template is only declared, so a fourth argument does not compile.
 */
#pragma once

#include "framework/base/Controllers.h"

namespace rollcall {

// Keeps a view in step with a model: Presenter<>, <Model>, <Model, View> or <Model, View, Controller>.
template <class... Parts>
class Presenter;

// Comes before the others because they derive from it, and a base class must be complete.
template <>
class Presenter<> : public ControllerInternal<> {};

template <class TModel>
class Presenter<TModel> : public Presenter<> {
public:
    void Inject(engine::Injector& in) override {
        Presenter<>::Inject(in);
        in(model);
    }

    TModel* model = nullptr;
};

template <class TModel, class TView>
class Presenter<TModel, TView> : public Presenter<> {
public:
    // An override has to call this one, or model and view stay null.
    void Inject(engine::Injector& in) override {
        Presenter<>::Inject(in);
        in(model, view);
    }

    TModel* model = nullptr;
    TView* view = nullptr;
};

template <class TModel, class TView, class TController>
class Presenter<TModel, TView, TController> : public Presenter<> {
public:
    void Inject(engine::Injector& in) override {
        Presenter<>::Inject(in);
        in(model, view, controller);
    }

    TModel* model = nullptr;
    TView* view = nullptr;
    TController* controller = nullptr;
};

}  // namespace rollcall
