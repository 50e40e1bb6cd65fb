/*
 * Finds the device's country by asking the utility plugin for its code and looking that up in a
 * fixed table. The lookup is static and keeps no state, so it also works without a component.
 */
#include "publishing/sdk/android/device_region_mechanism.h"

#include "engine/text/utf8.h"
#include "publishing/sdk/android/android_utils.h"

namespace Tarvel::Quickfire {
namespace {

// One row of the table. The two-letter code cannot be had by cutting the longer one: "AUS" and
// "AUT" both begin with "AU", yet stand for "AU" and "AT".
struct Country {
  const char* threeLetters;
  const char* twoLetters;
};

// "SCG" and "TAJ" are not in the present standard.
constexpr Country Countries[] = {
    {"AFG", "AF"}, {"ALB", "AL"}, {"ARE", "AE"}, {"ARG", "AR"}, {"ARM", "AM"}, {"AUS", "AU"}, {"AUT", "AT"},
    {"AZE", "AZ"}, {"BEL", "BE"}, {"BGD", "BD"}, {"BGR", "BG"}, {"BHR", "BH"}, {"BIH", "BA"}, {"BLR", "BY"},
    {"BLZ", "BZ"}, {"BOL", "BO"}, {"BRA", "BR"}, {"BRN", "BN"}, {"CAN", "CA"}, {"CHE", "CH"}, {"CHL", "CL"},
    {"CHN", "CN"}, {"COL", "CO"}, {"CRI", "CR"}, {"CZE", "CZ"}, {"DEU", "DE"}, {"DNK", "DK"}, {"DOM", "DO"},
    {"DZA", "DZ"}, {"ECU", "EC"}, {"EGY", "EG"}, {"ESP", "ES"}, {"EST", "EE"}, {"ETH", "ET"}, {"FIN", "FI"},
    {"FRA", "FR"}, {"FRO", "FO"}, {"GBR", "GB"}, {"GEO", "GE"}, {"GRC", "GR"}, {"GRL", "GL"}, {"GTM", "GT"},
    {"HKG", "HK"}, {"HND", "HN"}, {"HRV", "HR"}, {"HUN", "HU"}, {"IDN", "ID"}, {"IND", "IN"}, {"IRL", "IE"},
    {"IRN", "IR"}, {"IRQ", "IQ"}, {"ISL", "IS"}, {"ISR", "IL"}, {"ITA", "IT"}, {"JAM", "JM"}, {"JOR", "JO"},
    {"JPN", "JP"}, {"KAZ", "KZ"}, {"KEN", "KE"}, {"KGZ", "KG"}, {"KHM", "KH"}, {"KOR", "KR"}, {"KWT", "KW"},
    {"LAO", "LA"}, {"LBN", "LB"}, {"LBY", "LY"}, {"LIE", "LI"}, {"LKA", "LK"}, {"LTU", "LT"}, {"LUX", "LU"},
    {"LVA", "LV"}, {"MAC", "MO"}, {"MAR", "MA"}, {"MCO", "MC"}, {"MDV", "MV"}, {"MEX", "MX"}, {"MKD", "MK"},
    {"MLT", "MT"}, {"MNE", "ME"}, {"MNG", "MN"}, {"MYS", "MY"}, {"NGA", "NG"}, {"NIC", "NI"}, {"NLD", "NL"},
    {"NOR", "NO"}, {"NPL", "NP"}, {"NZL", "NZ"}, {"OMN", "OM"}, {"PAK", "PK"}, {"PAN", "PA"}, {"PER", "PE"},
    {"PHL", "PH"}, {"POL", "PL"}, {"PRI", "PR"}, {"PRT", "PT"}, {"PRY", "PY"}, {"QAT", "QA"}, {"ROU", "RO"},
    {"RUS", "RU"}, {"RWA", "RW"}, {"SAU", "SA"}, {"SCG", "CS"}, {"SEN", "SN"}, {"SGP", "SG"}, {"SLV", "SV"},
    {"SRB", "RS"}, {"SVK", "SK"}, {"SVN", "SI"}, {"SWE", "SE"}, {"SYR", "SY"}, {"TAJ", "TJ"}, {"THA", "TH"},
    {"TKM", "TM"}, {"TTO", "TT"}, {"TUN", "TN"}, {"TUR", "TR"}, {"TWN", "TW"}, {"UKR", "UA"}, {"URY", "UY"},
    {"USA", "US"}, {"UZB", "UZ"}, {"VEN", "VE"}, {"VNM", "VN"}, {"YEM", "YE"}, {"ZAF", "ZA"}, {"ZWE", "ZW"}};

}  // namespace

std::string DeviceRegionMechanism::GetDeviceLocalization() const {
  // The plugin's text needs no check here, because the conversion gives a usable code for any
  // input, even an empty one.
  return ConvertISO3ToISO2(AndroidUtils::UtilityPlugin().Call("getISOCountry").ToText());
}

std::string DeviceRegionMechanism::ConvertISO3ToISO2(std::string_view code) {
  // The whole table is searched in order, so a new row may stand anywhere, as long as its
  // three-letter code is not there already.
  for (const Country& country : Countries) {
    // Case is ignored only in the input. The result is copied from the table and so is in upper
    // case: "deu" gives "DE".
    if (engine::utf8::EqualsIgnoringCase(code, country.threeLetters)) return country.twoLetters;
  }
  // Callers cannot tell this fallback from a real "USA". It also catches codes that already have
  // two letters: "DE" matches no row and comes out as "US".
  return "US";
}

}  // namespace Tarvel::Quickfire
