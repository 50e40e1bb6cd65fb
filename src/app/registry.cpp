#include "app/registry.h"

#include "content/content.h"
#include "framework/framework.h"

namespace app {

void RegisterEverything() {
  // The framework's types and services, in the order in which they are discovered.
  Halvory::RegisterFrameworkTypes();

  content::RegisterContent();
}

}  // namespace app
