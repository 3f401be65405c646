# Run by morta.sh: installs the files ARQUIVOS (a list) into DESTINO as the
# install puts the programs in place.
include("${INTEIROS}")
zelmo_copia_inteiros("${DESTINO}" ".instalando-programas" ${ARQUIVOS})
