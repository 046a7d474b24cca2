# Fabrique le source C++ qui porte les fichiers de données des arbres du
# catalogue : chaque fichier devient un littéral brut, converti en Windows-1252
# par la compilation de la bibliothèque.
# Entrées : DOSSIER (les fichiers .txt), SORTIE (le .cpp à écrire).
file(GLOB fichiers ${DOSSIER}/*.txt)
list(SORT fichiers)
set(contenu "// Fabriqué à la construction depuis src/main_window/donnees/ : ne pas modifier.\n")
foreach(f IN LISTS fichiers)
  get_filename_component(nom ${f} NAME_WE)
  file(READ ${f} texte)
  string(FIND "${texte}" ")donnees\"" fin)
  if(NOT fin EQUAL -1)
    message(FATAL_ERROR "${f} contient le délimiteur )donnees\"")
  endif()
  string(APPEND contenu "extern const char donnees_${nom}[];\n")
  string(APPEND contenu "const char donnees_${nom}[] = R\"donnees(${texte})donnees\";\n")
endforeach()
file(WRITE ${SORTIE}.tmp "${contenu}")
file(COPY_FILE ${SORTIE}.tmp ${SORTIE} ONLY_IF_DIFFERENT)
