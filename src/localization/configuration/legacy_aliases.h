#pragma once

#include "localization/configuration/localization_config_node.h"

/// The names that the configuration's classes had before.
namespace Halvory::Localization::Config {

class LocaleConfigNode : public Configuration::LocalizationConfigNode {};
struct LocaleDoc : Configuration::TranslationsGoogleSheetCache {};
struct LocaleLanguageData : Configuration::LanguageTranslations {};
struct LocaleRecord : Configuration::TranslationKeyValue {};

}  // namespace Halvory::Localization::Config
