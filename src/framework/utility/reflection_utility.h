#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/utility/type.h"

namespace Halvory::Utility {

/// What `ReflectionUtility::GetInheritingTypes` lets through besides the concrete classes derived from the base.
struct InheritanceQuery {
  bool includeAbstract = false;
  bool includeInterfaces = false;
  bool includeBase = false;
  /// Leaves out these types and everything derived from them.
  std::vector<TypeId> excludedBases = {};
};

/// The type registry: turns the class names written in configuration into classes and objects.
/// It is filled once at start-up, on the main thread, one line to a type:
///
///     ReflectionUtility::Register<PopupView, IConsentView>("Halvory.Privacy.PopupView").FormerlyKnownAs("Popup");
class ReflectionUtility {
 public:
  /// Adds a class with the bases and interfaces under which it is to be found. The first to take a name keeps it.
  template <class T, class... Bases>
  static Type& Register(std::string fullName) {
    Type& type =
        Add(std::move(fullName), TypeIdOf<T>(), std::is_abstract_v<T> ? Type::Kind::Abstract : Type::Kind::Concrete);
    (type.WithBase<T, Bases>(), ...);
    if constexpr (std::is_default_constructible_v<T>) type.WithConstructor<T>();
    return type;
  }

  /// Adds an interface. Without bases it only needs to be declared.
  template <class T, class... Bases>
  static Type& RegisterInterface(std::string fullName) {
    Type& type = Add(std::move(fullName), TypeIdOf<T>(), Type::Kind::Interface);
    (type.WithBase<T, Bases>(), ...);
    return type;
  }

  /// The type of that current name, which may be followed by a library name; null when there is none.
  static const Type* GetType(std::string_view fullName);
  static const Type* GetType(TypeId id);
  static const Type* GetType(const char* fullName) { return GetType(std::string_view(fullName)); }
  template <class T>
  static const Type* GetType() {
    return GetType(TypeIdOf<T>());
  }
  static bool TryGetType(std::string_view fullName, const Type*& type) { return (type = GetType(fullName)); }

  /// Every type, in the order of registration.
  static std::vector<const Type*> GetAllTypes();

  /// The type of a current or former name, also in array ("A[]") and generic ("A`1[[B]], Library") form.
  static const Type* GetTypeIncludingFormerNames(std::string_view name);

  /// The name without its version, culture and public-key parts.
  static std::string StripAssemblyFullyQualifiedTypeName(std::string_view name);

  /// Throws `ArgumentError` when the former name is already taken.
  static void AddFormerTypeName(std::string_view currentName, std::string_view formerName);
  static void AddFormerTypeName(const Type& current, std::string_view formerName);

  /// A new object of the type, seen as a T; null when there is no type, or it is no T, or it cannot be made.
  template <class T, class... Args>
  static std::shared_ptr<T> CreateInstance(const Type* type, Args... args) {
    if (!type || !type->Is<T>()) return nullptr;
    const std::shared_ptr<void> object = type->Create(std::move(args)...);
    if (!object) return nullptr;
    return {object, static_cast<T*>(type->Upcast(object.get(), TypeIdOf<T>()))};
  }
  template <class T, class... Args>
  static std::shared_ptr<T> CreateInstance(std::string_view name, Args... args) {
    return CreateInstance<T>(GetTypeIncludingFormerNames(name), std::move(args)...);
  }

  /// The types that derive from or implement the base, in the order of registration.
  static std::vector<const Type*> GetInheritingTypes(TypeId base, const InheritanceQuery& query = {});
  template <class Base>
  static std::vector<const Type*> GetInheritingTypes(const InheritanceQuery& query = {}) {
    return GetInheritingTypes(TypeIdOf<Base>(), query);
  }

  static bool InheritsOrImplements(const Type& type, const Type& base) { return type.Is(base.Id()); }

 private:
  static Type& Add(std::string fullName, TypeId id, Type::Kind kind);
};

}  // namespace Halvory::Utility
