#include "framework/utility/reflection_utility.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <optional>

#include "framework/logging/log.h"
#include "framework/utility/exceptions.h"
#include "framework/utility/strings.h"

namespace Halvory::Utility {
namespace {

constexpr auto npos = std::string_view::npos;

struct Registry {
  /// Also holds the types that came too late for their name, so that their declarations have somewhere to go.
  std::deque<Type> storage;
  std::vector<const Type*> types;
  std::map<std::string, const Type*, std::less<>> typeCache;
  std::map<TypeId, const Type*> typesById;
  std::map<std::string, std::string, std::less<>> formerTypeNamesMap;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

/// A type name taken apart: "Base`1[[Argument]][], Library".
struct TypeName {
  explicit TypeName(std::string_view name) {
    const auto lastBracket = name.rfind(']');
    const auto comma = name.find(',', lastBracket == npos ? 1 : lastBracket);
    if (comma != npos) library = Trim(name.substr(comma + 1));
    classPart = base = name.substr(0, comma);
    if (base.ends_with("[]")) {
      arraySuffix = "[]";
      base.remove_suffix(2);
    }
    if (const auto backquote = base.find('`'); backquote != npos) {
      genericPart = base.substr(backquote);
      base = base.substr(0, backquote);
    }
  }

  std::string_view classPart, base, genericPart, arraySuffix, library;
};

/// The arguments of "`2[[A],[B]]". Empty when there are none or the brackets do not pair up.
std::vector<std::string_view> SplitGenericArguments(std::string_view genericPart) {
  std::vector<std::string_view> arguments;
  std::size_t start = 0;
  int depth = 0;
  for (std::size_t at = 0; at < genericPart.size(); ++at) {
    if (genericPart[at] == '[' && ++depth == 2) start = at + 1;
    if (genericPart[at] != ']') continue;
    if (--depth == 1) arguments.push_back(genericPart.substr(start, at - start));
    if (depth < 0) {
      Log::ErrorFormat("'{0}' is not a valid generic arguments format.", genericPart);
      return {};
    }
  }
  return arguments;
}

/// The generic part with every argument under its current name.
std::optional<std::string> MapGenericArguments(const TypeName& name) {
  const auto arguments = SplitGenericArguments(name.genericPart);
  if (arguments.empty()) {
    Log::ErrorFormat("Invalid generic arguments format for type '{0}'. Passed arguments string was: '{1}'", name.base,
                     name.genericPart);
    return std::nullopt;
  }
  std::vector<std::string> mapped;
  for (const std::string_view argument : arguments) {
    const Type* type = ReflectionUtility::GetTypeIncludingFormerNames(argument);
    if (!type) {
      Log::ErrorFormat("Unknown type '{0}' while resolving generic type.", argument);
      return std::nullopt;
    }
    mapped.push_back("[" + type->FullName() + "]");
  }
  return Format("`{0}[{1}]", mapped.size(), Join(mapped, ","));
}

/// The current name of a base name, which is that name itself unless it is a former one.
std::string_view CurrentBaseName(const TypeName& name) {
  const auto& formerNames = TheRegistry().formerTypeNamesMap;
  const std::string base(name.base);
  const std::string arity(name.genericPart.substr(0, name.genericPart.find('[')));
  for (const std::string& key : {Format("{0}, {1}", base, name.library), base + arity, base}) {
    if (const auto found = formerNames.find(key); found != formerNames.end()) return TypeName(found->second).base;
  }
  return name.base;
}

}  // namespace

Type& ReflectionUtility::Add(std::string fullName, TypeId id, Type::Kind kind) {
  Registry& registry = TheRegistry();
  Type& type = registry.storage.emplace_back(std::move(fullName), id, kind);
  if (registry.typeCache.emplace(type.FullName(), &type).second) {
    registry.types.push_back(&type);
    registry.typesById.emplace(id, &type);
  }
  return type;
}

const Type* ReflectionUtility::GetType(std::string_view fullName) {
  const auto& cache = TheRegistry().typeCache;
  const auto found = cache.find(TypeName(fullName).classPart);
  return found == cache.end() ? nullptr : found->second;
}

const Type* ReflectionUtility::GetType(TypeId id) {
  const auto& types = TheRegistry().typesById;
  const auto found = types.find(id);
  return found == types.end() ? nullptr : found->second;
}

std::vector<const Type*> ReflectionUtility::GetAllTypes() { return TheRegistry().types; }

const Type* ReflectionUtility::GetTypeIncludingFormerNames(std::string_view name) {
  if (name.empty()) return nullptr;
  const std::string stripped = StripAssemblyFullyQualifiedTypeName(name);
  if (const Type* type = GetType(stripped)) return type;
  if (stripped.ends_with("]]")) {
    Exceptions::Throw(ArgumentError(Format(
        "Invalid type name exception for type '{0}'. Generic types names are required to have assembly name specified",
        name)));
    return nullptr;
  }

  const TypeName parts(stripped);
  const auto currentName = [&](std::string_view genericPart) {
    return Format("{0}{1}{2}", CurrentBaseName(parts), genericPart, parts.arraySuffix);
  };
  const Type* type = GetType(currentName(parts.genericPart));
  if (type || parts.genericPart.empty()) return type;
  const auto mapped = MapGenericArguments(parts);
  return mapped ? GetType(currentName(*mapped)) : nullptr;
}

std::string ReflectionUtility::StripAssemblyFullyQualifiedTypeName(std::string_view name) {
  std::string stripped(name);
  for (const std::string_view part : {", Culture=", ", PublicKeyToken=", ", Version="}) {
    for (auto start = stripped.find(part); start != npos; start = stripped.find(part, start)) {
      const auto end = std::find_if_not(stripped.begin() + start + part.size(), stripped.end(),
                                        [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; });
      stripped.erase(stripped.begin() + start, end);
    }
  }
  return stripped;
}

void ReflectionUtility::AddFormerTypeName(std::string_view currentName, std::string_view formerName) {
  if (!TheRegistry().formerTypeNamesMap.emplace(formerName, StripAssemblyFullyQualifiedTypeName(currentName)).second) {
    throw ArgumentError(Format("The former type name '{0}' is already taken.", formerName));
  }
}

void ReflectionUtility::AddFormerTypeName(const Type& current, std::string_view formerName) {
  AddFormerTypeName(current.FullName(), formerName);
}

std::vector<const Type*> ReflectionUtility::GetInheritingTypes(TypeId base, const InheritanceQuery& query) {
  std::vector<const Type*> types = GetAllTypes();
  std::erase_if(types, [&](const Type* type) {
    return (type->IsAbstract() && !query.includeAbstract) || (type->IsInterface() && !query.includeInterfaces) ||
           (type->Id() == base && !query.includeBase) || !type->Is(base) ||
           std::ranges::any_of(query.excludedBases, [&](TypeId excluded) { return type->Is(excluded); });
  });
  return types;
}

}  // namespace Halvory::Utility
