#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "framework/utility/type_id.h"

namespace Halvory {

/// A name under which configuration and stored data may still know a class.
struct FormerlyKnownAsAttribute {
  std::string PreviousName;
};

/// What the type registry knows of a class or an interface. Made by `ReflectionUtility::Register`.
class Type {
 public:
  enum class Kind { Concrete, Abstract, Interface };

  Type(std::string fullName, TypeId id, Kind kind) : fullName(std::move(fullName)), id(id), kind(kind) {}

  const std::string& FullName() const { return fullName; }
  /// The name without its namespace.
  std::string_view Name() const;
  const std::string& ToString() const { return fullName; }
  TypeId Id() const { return id; }
  bool IsAbstract() const { return kind == Kind::Abstract; }
  bool IsInterface() const { return kind == Kind::Interface; }

  /// Whether this is that type, derives from it or implements it.
  bool Is(TypeId other) const;
  template <class T>
  bool Is() const {
    return Is(TypeIdOf<T>());
  }

  /// The registered types among the bases of this one, nearest first.
  std::vector<const Type*> Bases() const;

  /// An object of this type as its base `target`; null when it has no such base.
  void* Upcast(void* object, TypeId target) const;

  /// Attaches a declaration, which is any copyable value, to the type.
  template <class Declaration>
  Type& With(Declaration declaration) {
    declarations.emplace_back(std::move(declaration));
    return *this;
  }

  /// The first declaration of that kind, or null.
  template <class Declaration>
  const Declaration* Attribute() const {
    for (const std::any& declaration : declarations) {
      if (const auto* found = std::any_cast<Declaration>(&declaration)) return found;
    }
    return nullptr;
  }

  Type& FormerlyKnownAs(std::string previousName);

  /// Lets `Create` make a T from arguments of these types. A constructor without arguments is found by itself.
  template <class T, class... Args>
  Type& WithConstructor() {
    constructors[TypeIdOf<std::tuple<Args...>>()] = [](void* arguments) -> std::shared_ptr<void> {
      return std::apply([](Args&... values) { return std::make_shared<T>(std::move(values)...); },
                        *static_cast<std::tuple<Args...>*>(arguments));
    };
    return *this;
  }

  template <class T, class Base>
  Type& WithBase() {
    bases.push_back(
        {TypeIdOf<Base>(), [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); }});
    return *this;
  }

  /// A new object of exactly this type; null when no constructor takes the arguments.
  template <class... Args>
  std::shared_ptr<void> Create(Args... args) const {
    const auto constructor = constructors.find(TypeIdOf<std::tuple<Args...>>());
    std::tuple<Args...> arguments(std::move(args)...);
    return constructor == constructors.end() ? nullptr : constructor->second(&arguments);
  }

 private:
  struct Base {
    TypeId id;
    void* (*upcast)(void* object);
  };

  /// The direct base through which this type is a `target`, or null.
  const Base* BaseTowards(TypeId target) const;

  std::string fullName;
  TypeId id;
  Kind kind;
  std::vector<Base> bases;
  std::vector<std::any> declarations;
  std::map<TypeId, std::shared_ptr<void> (*)(void* arguments)> constructors;
};

}  // namespace Halvory
