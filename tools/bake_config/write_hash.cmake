# Writes the source that defines ConfigHash::HashValue, the MD5 of CONFIG, to OUTPUT.
file(MD5 ${CONFIG} hash)
file(WRITE ${OUTPUT} "#include \"framework/config/config_hash.h\"

const char* const Halvory::Data::Config::ConfigHash::HashValue = \"${hash}\";
")
