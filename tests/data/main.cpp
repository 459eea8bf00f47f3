#include "data_prep_tests.h"
#include "dream_content_tests.h"
#include "lookup_tests.h"
#include "name_tables_tests.h"
#include "personal_content_tests.h"
#include "query_tests.h"
#include "stored_text_tests.h"
#include "test_support.h"

int main(int argc, char** argv)
{
    QueryTests query;
    LookupTests lookups;
    StoredTextTests storedText;
    DataPrepTests dataPrep;
    NameTablesTests nameTables;
    PersonalContentTests personalContent;
    DreamContentTests dreamContent;
    return RunTestObjects(
        argc, argv,
        {&query, &lookups, &storedText, &dataPrep, &personalContent, &dreamContent, &nameTables});
}
